// The service worker for a built site: every other file of it, listed, and
// a cache named after all of their bytes, written into the worker, so that
// a site whose files change in any way gets a cache of its own.
// writeServiceWorker(siteDir) writes siteDir/skaldrun-worker.js.
import { createHash } from "node:crypto";
import { readdirSync, readFileSync } from "node:fs";
import { dirname, join, relative, sep } from "node:path";
import { fileURLToPath } from "node:url";

import { build } from "esbuild";

export const WorkerFile = "skaldrun-worker.js";
const cachePrefix = "skaldrun-";
const source = dirname(fileURLToPath(import.meta.url));

function filesOf(folder) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((item) =>
        item.isDirectory() ? filesOf(join(folder, item.name)) : [join(folder, item.name)]);
}

export async function writeServiceWorker(siteDir) {
    const files = filesOf(siteDir).map((file) => relative(siteDir, file).split(sep).join("/"))
        .filter((file) => file !== WorkerFile).sort();
    const digest = createHash("sha256");
    for (const file of files)
        digest.update(`${file}\n`).update(readFileSync(join(siteDir, file))).update("\n");
    const site = { cachePrefix, cache: `${cachePrefix}${digest.digest("hex").slice(0, 16)}`, files: ["./", ...files] };
    await build({
        entryPoints: [join(source, "ServiceWorker.js")],
        outfile: join(siteDir, WorkerFile),
        bundle: true,
        target: "es2022",
        minify: true,
        charset: "utf8",
        legalComments: "none",
        define: { SITE: JSON.stringify(site) },
        logLevel: "warning",
    });
    return site;
}
