// A plain static server for the site, on this machine alone: what make
// web-run, the tests and the benchmark serve the page with. It sends files
// as they are, with their types, and nothing else.
// node serve.mjs SITE_DIR [PORT]; as a module, serve(siteDir, port) resolves
// to the listening server (port 0: any free one).
import { readFile } from "node:fs/promises";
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
    ".txt": "text/plain; charset=utf-8",
};

export function serve(siteDir, port = 0) {
    const root = normalize(siteDir) + sep;
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
        try {
            if (!file.startsWith(root) || !["GET", "HEAD"].includes(request.method))
                throw new Error("not served");
            const body = await readFile(file);
            response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream", "Content-Length": body.length });
            response.end(request.method === "HEAD" ? undefined : body);
        } catch {
            response.writeHead(404, { "Content-Type": "text/plain" });
            response.end("Not found\n");
        }
    });
    return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const server = await serve(process.argv[2], Number(process.argv[3] ?? 8000));
    console.log(`Skaldrun is served on http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
