// A plain static server for the site: what make web-run, the tests and the
// benchmark serve the page with. It sends the files as they are, with their
// types, each page's Content-Security-Policy and validators, so that a reload
// asks only whether anything changed; it answers a bad address with 400, an
// unknown one with 404 and any method but GET and HEAD with 405.
//
// node serve.mjs SITE_DIR [PORT [HOST]]: by default port 8000 on 127.0.0.1,
// this machine alone; another host, such as 0.0.0.0, lets other machines of
// the network (a phone) try the page. As a module, serve(siteDir, { port,
// host }) resolves to the listening server (port 0: any free one).
import { createHash } from "node:crypto";
import { readdirSync, readFileSync } from "node:fs";
import { readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";
import { fileURLToPath } from "node:url";

const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".woff2": "font/woff2",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".txt": "text/plain; charset=utf-8",
    ".toml": "application/toml; charset=utf-8",
};

// The policy each page of the site states, sent as a header as well: a
// page's own with it, index.html's with every other file.
function policiesOf(siteDir) {
    const policies = new Map();
    let pages = [];
    try {
        pages = readdirSync(siteDir).filter((name) => name.endsWith(".html"));
    } catch {}
    for (const name of pages) {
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

export function serve(siteDir, { port = 0, host = "127.0.0.1" } = {}) {
    const root = normalize(siteDir) + sep;
    const policies = policiesOf(root);
    const sitePolicy = policies.get(join(root, "index.html"));
    const server = createServer(async (request, response) => {
        response.setHeader("X-Content-Type-Options", "nosniff");
        if (sitePolicy !== undefined)
            response.setHeader("Content-Security-Policy", sitePolicy);
        if (!["GET", "HEAD"].includes(request.method))
            return answer(response, 405, "Method not allowed", { Allow: "GET, HEAD" });
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        } catch {
            return answer(response, 400, "Bad request");
        }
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
        const tag = `"${createHash("sha256").update(body).digest("base64url").slice(0, 22)}"`;
        response.setHeader("ETag", tag);
        response.setHeader("Last-Modified", modified.toUTCString());
        // Kept, and asked after at each use.
        response.setHeader("Cache-Control", "no-cache");
        const since = Date.parse(request.headers["if-modified-since"] ?? "");
        const unchanged = request.headers["if-none-match"] === undefined
            ? Math.floor(modified.getTime() / 1000) <= Math.floor(since / 1000)
            : request.headers["if-none-match"] === tag;
        if (unchanged) {
            response.writeHead(304);
            return response.end();
        }
        response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream", "Content-Length": body.length });
        response.end(request.method === "HEAD" ? undefined : body);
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
    try {
        const server = await serve(siteDir, { port: Number(port), host });
        const shown = host.includes(":") ? `[${host}]` : host;
        console.log(`Skaldrun is served on http://${shown}:${server.address().port}/ (Ctrl+C stops it)`);
    } catch (error) {
        const why = { EADDRINUSE: "is in use; choose another with PORT=", EADDRNOTAVAIL: "is not an address of this machine; choose another with HOST=",
            EACCES: "needs rights this user lacks; choose a port above 1023 with PORT=" }[error.code] ?? `cannot be served: ${error.message}`;
        console.error(`serve.mjs: ${host} port ${port} ${why}`);
        process.exit(1);
    }
}
