// The site's server, serve.mjs, as make web-run starts it and as a browser
// and a careless client talk to it: bad addresses, unknown files and other
// methods answered rather than fatal, the page's headers on every answer,
// validators that spare a reload, compression when asked, the port and
// address chosen, and each reason not to start said in one line.
// Usage: node --test ServerTest.mjs, with SKALDRUN_SITE set to the built site.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { brotliDecompressSync, gunzipSync } from "node:zlib";

import { serve } from "../../windows/web/serve.mjs";

const site = process.env.SKALDRUN_SITE;
const script = fileURLToPath(new URL("../../windows/web/serve.mjs", import.meta.url));
const policy = readFileSync(join(site, "index.html"), "utf8").match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
let server;
let port;

before(async () => {
    server = await serve(site);
    port = server.address().port;
});

after(() => server?.close());

// A request as it goes on the wire, path and all, which fetch would mend.
function ask(method, path, headers = {}, to = port) {
    return new Promise((resolve, reject) => {
        const sent = request({ host: "127.0.0.1", port: to, method, path, headers }, (response) => {
            const parts = [];
            response.on("data", (part) => parts.push(part));
            response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
        });
        sent.on("error", reject);
        sent.end();
    });
}

test("every answer carries the page's policy and nosniff; bad addresses, unknown files and other methods are refused", async () => {
    const cases = [
        ["GET", "/", 200], ["HEAD", "/skaldrun-page.js", 200], ["GET", "/fonts/sans-400.woff2", 200],
        ["GET", "/100%", 400], ["GET", "/%zz", 400], ["GET", "/%E0%A4%A", 400],
        ["GET", "/nothing-here.js", 404], ["GET", "/../../etc/passwd", 404], ["GET", "/%2e%2e/%2e%2e/etc/passwd", 404],
        ["GET", "/fonts/", 404],
        ["POST", "/", 405], ["PUT", "/index.html", 405], ["DELETE", "/index.html", 405],
    ];
    for (const [method, path, status] of cases) {
        const answer = await ask(method, path);
        assert.equal(answer.status, status, `${method} ${path}`);
        assert.equal(answer.headers["x-content-type-options"], "nosniff", `${method} ${path}`);
        assert.equal(answer.headers["content-security-policy"], policy, `${method} ${path}`);
        if (status === 405)
            assert.equal(answer.headers.allow, "GET, HEAD");
    }
    assert.equal((await ask("HEAD", "/skaldrun-page.js")).body.length, 0);
    // The server is still there after all of them.
    assert.equal((await ask("GET", "/index.html")).status, 200);
});

test("each file comes as what it is, under any spelling of its path", async () => {
    const cases = [
        ["/", "index.html", "text/html; charset=utf-8"],
        ["/skaldrun-build.txt", "skaldrun-build.txt", "text/plain; charset=utf-8"],
        ["//skaldrun.webmanifest", "skaldrun.webmanifest", "application/manifest+json"],
        ["/fonts//sans-400.woff2", "fonts/sans-400.woff2", "font/woff2"],
        ["/skaldrun-page.js?v=2", "skaldrun-page.js", "text/javascript; charset=utf-8"],
        ["/fonts/LICENSE.txt", "fonts/LICENSE.txt", "text/plain; charset=utf-8"],
        ["/./fonts/../skaldrun.png", "skaldrun.png", "image/png"],
    ];
    for (const [path, file, type] of cases) {
        const answer = await ask("GET", path);
        assert.deepEqual([answer.status, answer.headers["content-type"]], [200, type], path);
        assert.ok(answer.body.equals(readFileSync(join(site, file))), `${path} is ${file}`);
    }
});

test("a reload asks only whether a file changed", async () => {
    const first = await ask("GET", "/skaldrun-page.js");
    const tag = first.headers.etag;
    const date = first.headers["last-modified"];
    assert.ok(tag && date, "validators come with the file");
    const earlier = new Date(Date.parse(date) - 1000).toUTCString();
    // The request's validators, and whether the file comes again.
    const cases = [
        [{ "If-None-Match": tag }, 304],
        [{ "If-None-Match": "*" }, 304],
        [{ "If-None-Match": `"another", ${tag}` }, 304],
        [{ "If-None-Match": `W/${tag}` }, 304],
        [{ "If-None-Match": `W/"another",W/${tag}` }, 304],
        [{ "If-None-Match": '"another"' }, 200],
        [{ "If-None-Match": tag.slice(0, -2) + '"' }, 200],
        [{ "If-Modified-Since": date }, 304],
        [{ "If-Modified-Since": earlier }, 200],
        // The tag decides when both are sent.
        [{ "If-None-Match": '"another"', "If-Modified-Since": date }, 200],
        [{ "If-None-Match": tag, "If-Modified-Since": earlier }, 304],
    ];
    for (const [headers, status] of cases) {
        const answer = await ask("GET", "/skaldrun-page.js", headers);
        assert.deepEqual([answer.status, answer.body.length], [status, status === 304 ? 0 : first.body.length], JSON.stringify(headers));
    }
});

test("text and WebAssembly come compressed in the coding a browser asks for, and the rest as they are", async () => {
    const folder = mkdtempSync(join(tmpdir(), "skaldrun-served-"));
    const text = "Скальдрун ".repeat(200);
    const files = { "a.html": text, "a.js": text, "a.css": text, "a.txt": text, "a.webmanifest": text, "a.wasm": text, "a.png": text, "a.woff2": text };
    for (const [file, content] of Object.entries(files))
        writeFileSync(join(folder, file), content);
    const other = await serve(folder);
    const decoders = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (body) => body };
    // What the browser accepts, the file, and the coding it comes in.
    const cases = [
        ["gzip, deflate, br, zstd", "a.js", "br"], ["gzip, deflate", "a.css", "gzip"], ["gzip;q=1.0, br;q=0", "a.html", "gzip"],
        ["br;q=0, gzip;q=0", "a.txt", undefined], ["*", "a.wasm", "br"], ["identity", "a.webmanifest", undefined],
        [undefined, "a.js", undefined], ["gzip, br", "a.png", undefined], ["gzip, br", "a.woff2", undefined],
    ];
    try {
        assert.equal((await ask("GET", "/a.wasm", {}, other.address().port)).headers["content-type"], "application/wasm");
        for (const [accepted, file, coding] of cases) {
            const headers = accepted === undefined ? {} : { "Accept-Encoding": accepted };
            const answer = await ask("GET", `/${file}`, headers, other.address().port);
            const what = `${file} for ${accepted}`;
            assert.equal(answer.headers["content-encoding"], coding, what);
            assert.equal(Number(answer.headers["content-length"]), answer.body.length, what);
            assert.equal(decoders[coding](answer.body).toString(), text, what);
            if (coding !== undefined) {
                assert.ok(answer.body.length < text.length / 4, `${what} is compressed`);
                assert.equal(answer.headers.vary, "Accept-Encoding", what);
                const again = await ask("GET", `/${file}`, { ...headers, "If-None-Match": answer.headers.etag }, other.address().port);
                assert.equal(again.status, 304, `${what} asked again`);
                const plain = await ask("GET", `/${file}`, {}, other.address().port);
                assert.notEqual(plain.headers.etag, answer.headers.etag, `${what}: each coding has its own tag`);
            }
        }
    } finally {
        other.close();
        rmSync(folder, { recursive: true, force: true });
    }
});

// serve.mjs as make web-run starts it, until it says where it serves or exits.
function start(...args) {
    return new Promise((resolve) => {
        const child = spawn(process.execPath, [script, ...args], { stdio: ["ignore", "pipe", "pipe"] });
        let stdout = "";
        let stderr = "";
        child.stdout.on("data", (text) => {
            stdout += text;
            if (stdout.includes("\n"))
                resolve({ child, stdout, stderr, code: null });
        });
        child.stderr.on("data", (text) => { stderr += text; });
        child.on("exit", (code) => resolve({ child, stdout, stderr, code }));
    });
}

test("the port and the address are chosen, and each reason not to start is one line in Russian and a failure", async () => {
    const served = await start(site, "0", "127.0.0.2");
    const missing = join(tmpdir(), "skaldrun-no-such-site");
    try {
        const [, host, chosen] = served.stdout.match(/http:\/\/([\d.]+):(\d+)\//);
        assert.equal(host, "127.0.0.2");
        assert.equal((await fetch(`http://127.0.0.2:${chosen}/`)).status, 200);
        const cases = [
            [[site, chosen, "127.0.0.2"], `serve.mjs: 127.0.0.2, порт ${chosen}: порт занят; укажите другой в PORT=\n`],
            [[missing], `serve.mjs: папки сайта ${missing} нет; соберите сайт (make web) или укажите другую папку\n`],
            [[join(site, "index.html")], `serve.mjs: ${join(site, "index.html")} — не папка; укажите папку сайта\n`],
            [[site, "abc"], "serve.mjs: порт «abc» — не число от 0 до 65535; укажите другой в PORT=\n"],
            [[site, "65536"], "serve.mjs: порт «65536» — не число от 0 до 65535; укажите другой в PORT=\n"],
            [[site, "-1"], "serve.mjs: порт «-1» — не число от 0 до 65535; укажите другой в PORT=\n"],
        ];
        for (const [args, line] of cases) {
            const refused = await start(...args);
            assert.notEqual(refused.code, 0, args.join(" "));
            assert.deepEqual([refused.stdout, refused.stderr], ["", line], args.join(" "));
        }
        await assert.rejects(serve(missing), { code: "ENOENT" }, "the module refuses it too");
    } finally {
        served.child.kill();
    }
});
