// The offline copy of a built site: its files in sets, each file with the
// SHA-256 of its bytes, and a build name made from all of them, written into
// the service worker, and the build name alone into a file of its own, which
// tells a page kept offline that the server has another build.
// writeServiceWorker(siteDir) writes both into siteDir.
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, relative, sep } from "node:path";
import { fileURLToPath } from "node:url";

import { build } from "esbuild";

import { BuildFile, WorkerFile, WorkshopSet } from "./KeepOffline.js";
import { isWorkshopFile } from "./workshop/BuildWorkshop.mjs";

const cachePrefix = "skaldrun-";
const source = dirname(fileURLToPath(import.meta.url));
// What no copy holds: what a page asks the network for whenever it can.
const neverKept = new Set([WorkerFile, BuildFile]);
// Each set of files a copy keeps whole, in order: a file is in the first
// set that takes it. The page's comes first, which every copy holds; the
// recipe workshop's joins it from the workshop's first visit.
const fileSets = [["page", (file) => !isWorkshopFile(file)], [WorkshopSet, () => true]];

function filesOf(folder) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((item) =>
        item.isDirectory() ? filesOf(join(folder, item.name)) : [join(folder, item.name)]);
}

const digestOf = (bytes) => createHash("sha256").update(bytes).digest("base64");

export async function writeServiceWorker(siteDir) {
    const files = filesOf(siteDir).map((file) => relative(siteDir, file).split(sep).join("/"))
        .filter((file) => !neverKept.has(file)).sort();
    // The worker's own code is part of the build, so that a change to it alone still makes a new one.
    const whole = createHash("sha256").update(readFileSync(join(source, "ServiceWorker.js")));
    const sets = Object.fromEntries(fileSets.map(([set]) => [set, {}]));
    for (const file of files) {
        const bytes = readFileSync(join(siteDir, file));
        whole.update(`${file}\n`).update(bytes).update("\n");
        const [set] = fileSets.find(([, takes]) => takes(file));
        sets[set][file] = digestOf(bytes);
    }
    // The site's address is its index.
    sets.page = { "./": sets.page["index.html"], ...sets.page };
    const site = { cachePrefix, build: whole.digest("hex").slice(0, 16), sets };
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
    writeFileSync(join(siteDir, BuildFile), `${site.build}\n`);
    return site;
}
