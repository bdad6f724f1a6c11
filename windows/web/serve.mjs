// A plain static server for the site: what make web-run, the tests and the
// benchmark serve the page with. It sends the files as they are, with their
// types, each page's Content-Security-Policy and validators, so that a
// reload asks only whether anything changed, and the text types and
// WebAssembly compressed for a browser that asks for it; it answers a bad
// address with 400, an unknown one with 404 and any method but GET and HEAD
// with 405.
//
// node serve.mjs SITE_DIR [PORT [HOST]]: by default port 8000 on 127.0.0.1,
// this machine alone; another host, such as 0.0.0.0, lets other machines of
// the network (a phone) try the page. As a module, serve(siteDir, { port,
// host }) resolves to the listening server (port 0: any free one), and
// rejects a site folder that is not there.
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { brotliCompress, constants, gzip } from "node:zlib";

// Each type, and whether it is worth compressing: the fonts and images are
// compressed already.
const types = {
    ".html": ["text/html; charset=utf-8", true],
    ".js": ["text/javascript; charset=utf-8", true],
    ".css": ["text/css; charset=utf-8", true],
    ".wasm": ["application/wasm", true],
    ".woff2": ["font/woff2", false],
    ".png": ["image/png", false],
    ".webmanifest": ["application/manifest+json", true],
    ".txt": ["text/plain; charset=utf-8", true],
    ".toml": ["application/toml; charset=utf-8", true],
};
const unknownType = ["application/octet-stream", false];

// The codings this server compresses in, the one it prefers first.
const codings = {
    br: promisify((body, done) => brotliCompress(body, { params: { [constants.BROTLI_PARAM_SIZE_HINT]: body.length } }, done)),
    gzip: promisify(gzip),
};

// The policy each page of the site states, sent as a header as well: a
// page's own with it, index.html's with every other file.
function policiesOf(siteDir) {
    const policies = new Map();
    for (const name of readdirSync(siteDir).filter((name) => name.endsWith(".html"))) {
        const policy = readFileSync(join(siteDir, name), "utf8")
            .match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1];
        if (policy !== undefined)
            policies.set(join(siteDir, name), policy);
    }
    return policies;
}

function answer(response, status, text, headers = {}) {
    response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8", ...headers });
    response.end(`${text}\n`);
}

// The first of this server's codings that Accept-Encoding allows, if any.
function codingFor(acceptEncoding = "") {
    const weights = new Map(acceptEncoding.split(",").map((part) => {
        const [coding, ...parameters] = part.trim().toLowerCase().split(";").map((each) => each.trim());
        const quality = parameters.find((each) => each.startsWith("q="));
        return [coding, quality === undefined ? 1 : Number(quality.slice(2))];
    }));
    return Object.keys(codings).find((coding) => (weights.get(coding) ?? weights.get("*") ?? 0) > 0);
}

// Whether If-None-Match names the representation of this tag: any at all
// for "*", else any tag of its list, weak or strong, that is the same.
function matches(ifNoneMatch, tag) {
    if (ifNoneMatch.trim() === "*")
        return true;
    const opaque = (each) => each.replace(/^W\//, "");
    return (ifNoneMatch.match(/(?:W\/)?"[^"]*"/g) ?? []).some((each) => opaque(each) === opaque(tag));
}

export function serve(siteDir, { port = 0, host = "127.0.0.1" } = {}) {
    try {
        if (!statSync(siteDir).isDirectory())
            return Promise.reject(Object.assign(new Error(`${siteDir} is not a folder`), { code: "ENOTDIR" }));
    } catch (error) {
        return Promise.reject(error);
    }
    const root = normalize(siteDir) + sep;
    const policies = policiesOf(root);
    const sitePolicy = policies.get(join(root, "index.html"));
    // Each file's bytes compressed once in each coding, by their digest.
    const compressed = new Map();
    const compress = (body, digest, coding) => {
        const key = `${digest}-${coding}`;
        if (!compressed.has(key))
            compressed.set(key, codings[coding](body));
        return compressed.get(key);
    };
    const server = createServer(async (request, response) => {
        response.setHeader("X-Content-Type-Options", "nosniff");
        if (sitePolicy !== undefined)
            response.setHeader("Content-Security-Policy", sitePolicy);
        if (!["GET", "HEAD"].includes(request.method))
            return answer(response, 405, "Method not allowed", { Allow: "GET, HEAD" });
        // The path as sent, less its query: a path that starts with two
        // slashes is a path still, not the address of another host.
        let path;
        try {
            const target = /^https?:\/\//i.test(request.url) ? new URL(request.url).pathname : request.url;
            path = decodeURIComponent(target.replace(/[?#].*$/s, ""));
        } catch {
            return answer(response, 400, "Bad request");
        }
        if (!path.startsWith("/"))
            return answer(response, 400, "Bad request");
        const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
        if (policies.has(file))
            response.setHeader("Content-Security-Policy", policies.get(file));
        let body;
        let modified;
        try {
            if (!file.startsWith(root))
                throw new Error("outside the site");
            [body, modified] = await Promise.all([readFile(file), stat(file).then((info) => info.mtime)]);
        } catch {
            return answer(response, 404, "Not found");
        }
        const [type, compressible] = types[extname(file)] ?? unknownType;
        const coding = compressible ? codingFor(request.headers["accept-encoding"]) : undefined;
        // Each coding is a representation of its own, with a tag of its own.
        const digest = createHash("sha256").update(body).digest("base64url").slice(0, 22);
        const tag = `"${digest}${coding === undefined ? "" : `-${coding}`}"`;
        response.setHeader("ETag", tag);
        response.setHeader("Last-Modified", modified.toUTCString());
        // Kept, and asked after at each use.
        response.setHeader("Cache-Control", "no-cache");
        if (compressible)
            response.setHeader("Vary", "Accept-Encoding");
        const ifNoneMatch = request.headers["if-none-match"];
        const since = Date.parse(request.headers["if-modified-since"] ?? "");
        const unchanged = ifNoneMatch === undefined
            ? Math.floor(modified.getTime() / 1000) <= Math.floor(since / 1000)
            : matches(ifNoneMatch, tag);
        if (unchanged) {
            response.writeHead(304);
            return response.end();
        }
        const sent = coding === undefined ? body : await compress(body, digest, coding);
        response.writeHead(200, { "Content-Type": type, "Content-Length": sent.length, ...(coding && { "Content-Encoding": coding }) });
        response.end(request.method === "HEAD" ? undefined : sent);
    });
    return new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(port, host, () => {
            server.off("error", reject);
            resolve(server);
        });
    });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [siteDir, port = "8000", host = "127.0.0.1"] = process.argv.slice(2);
    const stop = (message) => {
        console.error(`serve.mjs: ${message}`);
        process.exit(1);
    };
    if (siteDir === undefined)
        stop("укажите папку сайта: node serve.mjs ПАПКА [ПОРТ [АДРЕС]]");
    if (!/^\d{1,5}$/.test(port) || Number(port) > 65535)
        stop(`порт «${port}» — не число от 0 до 65535; укажите другой в PORT=`);
    try {
        const server = await serve(siteDir, { port: Number(port), host });
        const shown = host.includes(":") ? `[${host}]` : host;
        console.log(`Skaldrun: страница на http://${shown}:${server.address().port}/ (Ctrl+C останавливает сервер)`);
    } catch (error) {
        const where = `${host}, порт ${port}`;
        stop({
            ENOENT: `папки сайта ${siteDir} нет; соберите сайт (make web) или укажите другую папку`,
            ENOTDIR: `${siteDir} — не папка; укажите папку сайта`,
            EADDRINUSE: `${where}: порт занят; укажите другой в PORT=`,
            EADDRNOTAVAIL: `${where}: это не адрес этой машины; укажите другой в HOST=`,
            EACCES: `${where}: у этого пользователя нет прав на порт; укажите порт выше 1023 в PORT=`,
        }[error.code] ?? `${where}: сервер не запустился: ${error.message}`);
    }
}
