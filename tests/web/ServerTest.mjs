// The site's server, serve.mjs, as make web-run starts it and as a browser
// and a careless client talk to it: bad addresses, unknown files and other
// methods answered rather than fatal, the page's headers on every answer,
// validators that spare a reload, the port and address chosen, and a busy
// port said in one line.
// Usage: node --test ServerTest.mjs, with SKALDRUN_SITE set to the built site.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { request } from "node:http";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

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
function ask(method, path, headers = {}) {
    return new Promise((resolve, reject) => {
        const sent = request({ host: "127.0.0.1", port, method, path, headers }, (response) => {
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
        ["GET", "/", 200], ["HEAD", "/skaldrun.css", 200], ["GET", "/fonts/sans-400.woff2", 200],
        ["GET", "/100%", 400], ["GET", "/%zz", 400], ["GET", "/%E0%A4%A", 400],
        ["GET", "/nothing-here.js", 404], ["GET", "/../../etc/passwd", 404], ["GET", "/fonts/", 404],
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
    assert.equal((await ask("GET", "/")).headers["content-type"], "text/html; charset=utf-8");
    assert.equal((await ask("GET", "/skaldrun-page.js")).headers["content-type"], "text/javascript; charset=utf-8");
    assert.equal((await ask("GET", "/skaldrun.webmanifest")).headers["content-type"], "application/manifest+json");
    assert.equal((await ask("HEAD", "/skaldrun.css")).body.length, 0);
    // The server is still there after all of them.
    assert.equal((await ask("GET", "/index.html")).status, 200);
});

test("a reload asks only whether a file changed", async () => {
    const first = await ask("GET", "/skaldrun-page.js");
    assert.ok(first.headers.etag && first.headers["last-modified"], "validators come with the file");
    const byTag = await ask("GET", "/skaldrun-page.js", { "If-None-Match": first.headers.etag });
    const byDate = await ask("GET", "/skaldrun-page.js", { "If-Modified-Since": first.headers["last-modified"] });
    assert.deepEqual([byTag.status, byTag.body.length, byDate.status], [304, 0, 304]);
    const otherTag = await ask("GET", "/skaldrun-page.js", { "If-None-Match": '"another"' });
    assert.deepEqual([otherTag.status, otherTag.body.length], [200, first.body.length]);
});

// serve.mjs as make web-run starts it, until it says where it serves or exits.
function start(...args) {
    return new Promise((resolve) => {
        const child = spawn(process.execPath, [script, site, ...args], { stdio: ["ignore", "pipe", "pipe"] });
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

test("the port and the address are chosen, and a busy port is one clear line and a failure", async () => {
    const served = await start("0", "127.0.0.2");
    try {
        const [, host, chosen] = served.stdout.match(/http:\/\/([\d.]+):(\d+)\//);
        assert.equal(host, "127.0.0.2");
        assert.equal((await fetch(`http://127.0.0.2:${chosen}/`)).status, 200);
        const busy = await start(chosen, "127.0.0.2");
        assert.notEqual(busy.code, 0);
        assert.equal(busy.stdout, "");
        assert.equal(busy.stderr, `serve.mjs: 127.0.0.2 port ${chosen} is in use; choose another with PORT=\n`);
    } finally {
        served.child.kill();
    }
});
