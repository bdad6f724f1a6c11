// Figures for the web page, all from one run in headless Chromium, for the
// site as built and, given --before, a site built from an earlier commit,
// against a floor measured beside them: the same controls drawn in static
// HTML with the page's styles but no fonts of its own, and one small script
// whose Generate puts a fixed name into the field.
// - the bytes a first visit transfers, raw and as gzip -9 would send them:
//   the page until it works and its fonts are ready, with the faces the
//   designs name installed and without them, apart from the fonts and the
//   icons, whose budget is their own; and the service worker's offline copy;
// - the time from navigation until the window is drawn (the first
//   contentful paint) and until a click first gives a name, the medians of
//   alternating runs, each a first visit in a fresh browser context;
// - the time from a click on Generate to the name in the field.
// Usage: node bench/web/PageBench.mjs [BUILD_WEB_DIR] [--before OLD_SITE_DIR]
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";

import { launch, launchWithoutFaces, placeOf, serve } from "../../tests/web/Browser.mjs";

const { values: options, positionals } = parseArgs({ options: { before: { type: "string" } }, allowPositionals: true });
const build = resolve(positionals[0] ?? "build-web");
const { Designs } = await import(pathToFileURL(join(build, "designs.js")));
const runs = 21;
const clicks = 200;
const viewport = { width: 800, height: 600 };
// What a first visit may transfer, fonts and icons apart.
const budget = 16 * 1024;

// In every page alike: when the first name came, and how long each click
// took to put one into the field, once its handlers were done.
function recordNames() {
    window.clickToName = [];
    addEventListener("click", (event) => {
        const field = document.querySelector('[data-control="name"]');
        if (field === null || field.value === "")
            return;
        window.firstName ??= performance.now();
        window.clickToName.push(performance.now() - event.timeStamp);
        field.value = "";
    });
}

const floorScript = `// The floor: the same controls, and a fixed name.
document.querySelector('[data-control="gen"]').addEventListener("click", () => {
    document.querySelector('[data-control="name"]').value = "Лайдар";
});
`;

// The built page's own markup and styles, with one small script instead of
// its own and no fonts but the installed ones.
function makeFloor(site) {
    const folder = mkdtempSync(join(tmpdir(), "skaldrun-floor-"));
    const html = readFileSync(join(site, "index.html"), "utf8")
        .replace(/<script[^>]*><\/script>\n?/g, "").replace(/<link rel="manifest"[^>]*>\n?/, "")
        .replace("</head>", '<script defer src="floor.js"></script>\n</head>');
    writeFileSync(join(folder, "index.html"), html);
    writeFileSync(join(folder, "skaldrun.css"), readFileSync(join(site, "skaldrun.css"), "utf8").replace(/@font-face \{[^}]*\}\n*/g, ""));
    writeFileSync(join(folder, "floor.js"), floorScript);
    copyFileSync(join(site, "skaldrun.png"), join(folder, "skaldrun.png"));
    return folder;
}

const isFont = (name) => name.endsWith(".woff2");
const isIcon = (name) => name.endsWith(".png");

async function visit(browser, origin, waitUntil, responses = []) {
    const context = await browser.newContext({ viewport });
    await context.addInitScript(recordNames);
    context.on("response", (response) => responses.push(response));
    const page = await context.newPage();
    await page.goto(`${origin}/`, { waitUntil });
    return { context, page };
}

// Clicks as a person does until the page gives a name: the race first, so
// that Generate never meets the warning. Resolves to when the name came.
async function firstName(page, race, gen) {
    do
        await page.mouse.click(race.x, race.y);
    while (!(await page.evaluate(() => document.querySelector('[data-control="orcs"] input')?.checked)));
    let first;
    while (first === undefined) {
        await page.mouse.click(gen.x, gen.y);
        first = await page.evaluate(() => window.firstName);
    }
    return first;
}

// What a first visit transfers: every response until the page gives names,
// its fonts are ready and nothing more is asked for, and, apart, what its
// service worker fetched for the offline copy.
async function firstVisit(browser, origin, folder, race, gen) {
    const responses = [];
    const { context, page } = await visit(browser, origin, "commit", responses);
    await firstName(page, race, gen);
    await page.evaluate(() => document.fonts.ready);
    await page.waitForLoadState("networkidle");
    // The worker, where the page has one, has kept the site.
    await page.evaluate(() => navigator.serviceWorker?.getRegistration().then((registration) => registration && navigator.serviceWorker.ready));
    await page.waitForLoadState("networkidle");
    const files = [];
    for (const response of responses) {
        // A file the browser had already is asked after, and comes back as
        // its headers alone; a body sent is the file, as gzip would send it.
        const { responseBodySize } = await response.request().sizes();
        const name = new URL(response.url()).pathname.slice(1) || "index.html";
        files.push({
            name,
            byWorker: response.request().serviceWorker() !== null,
            raw: responseBodySize,
            gzipped: responseBodySize === 0 ? 0 : gzipSync(readFileSync(join(folder, name)), { level: 9 }).length,
        });
    }
    await context.close();
    return files;
}

// When the window was first drawn and when a click first gave a name.
async function loadToFirstName(browser, origin, race, gen) {
    const { context, page } = await visit(browser, origin, "commit");
    const name = await firstName(page, race, gen);
    const paint = await page.waitForFunction(() => performance.getEntriesByName("first-contentful-paint")[0]?.startTime);
    const drawn = await paint.jsonValue();
    await context.close();
    return { drawn, name };
}

async function clickToName(browser, origin, race, gen) {
    const { context, page } = await visit(browser, origin, "load");
    await firstName(page, race, gen);
    await page.evaluate(() => window.clickToName.splice(0));
    for (let i = 0; i < clicks; ++i)
        await page.mouse.click(gen.x, gen.y);
    const samples = await page.evaluate(() => window.clickToName);
    await context.close();
    return samples;
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const sum = (files, key) => files.reduce((total, file) => total + file[key], 0);
const row = (...cells) => console.log(cells.map((cell, i) => (i === 0 ? String(cell).padEnd(40) : String(cell).padStart(12))).join(""));

const sites = [["page", join(build, "site")], ...(options.before ? [["page before", resolve(options.before)]] : [])];
const floorFolder = makeFloor(sites[0][1]);
const servers = [];
const origins = {};
const folders = {};
for (const [name, folder] of [...sites, ["static floor", floorFolder]]) {
    const server = await serve(folder);
    servers.push(server);
    origins[name] = `http://127.0.0.1:${server.address().port}`;
    folders[name] = folder;
}
const browser = await launch();
const bare = await launchWithoutFaces();
try {
    const layout = await browser.newPage({ viewport });
    await layout.goto(`${origins.page}/`);
    await layout.locator('[data-design="form1"]').waitFor();
    const race = await placeOf(layout, Designs, "form1", "orcs");
    const gen = await placeOf(layout, Designs, "form1", "gen");
    await layout.close();

    console.log("First visit, bytes: the page until it works and its fonts are ready; the fonts and icons apart");
    row("", "files", "raw", "gzipped", "fonts gz", "icons gz");
    for (const [name] of [...sites, ["static floor"]])
        for (const [faces, onBrowser] of [["faces installed", browser], ["no faces installed", bare]]) {
            const files = await firstVisit(onBrowser, origins[name], folders[name], race, gen);
            const pageFiles = files.filter((file) => !file.byWorker);
            const rest = pageFiles.filter((file) => !isFont(file.name) && !isIcon(file.name));
            row(`${name}, ${faces}`, pageFiles.length, sum(rest, "raw"), sum(rest, "gzipped"),
                sum(pageFiles.filter((file) => isFont(file.name)), "gzipped"), sum(pageFiles.filter((file) => isIcon(file.name)), "gzipped"));
            const copied = files.filter((file) => file.byWorker);
            if (copied.length > 0)
                row("  and the worker's offline copy", copied.length, sum(copied, "raw"), sum(copied, "gzipped"));
            if (name === "page" && faces === "faces installed") {
                for (const file of rest.sort((a, b) => b.gzipped - a.gzipped))
                    row(`    ${file.name}`, "", file.raw, file.gzipped);
                row(`  against the budget of ${budget} gzipped`, "", "", `${(sum(rest, "gzipped") / budget * 100).toFixed(0)} %`);
            }
        }

    const times = Object.fromEntries(Object.keys(origins).map((name) => [name, []]));
    for (let i = 0; i < runs; ++i)
        for (const name of Object.keys(origins))
            times[name].push(await loadToFirstName(browser, origins[name], race, gen));
    console.log(`\nFrom navigation, ms (medians of ${runs} alternating first visits)`);
    row("", "", "window drawn", "first name", "ratio");
    const floorName = median(times["static floor"].map((time) => time.name));
    for (const name of Object.keys(origins)) {
        const drawn = median(times[name].map((time) => time.drawn));
        const first = median(times[name].map((time) => time.name));
        row(name, "", drawn.toFixed(1), first.toFixed(1), name === "static floor" ? "" : `${(first / floorName).toFixed(2)} ×`);
    }

    console.log(`\nFrom a click on Generate to the name in the field, ms (medians of ${clicks} clicks)`);
    for (const name of Object.keys(origins))
        row(name, "", median(await clickToName(browser, origins[name], race, gen)).toFixed(3));
} finally {
    await browser.close();
    await bare.close();
    servers.forEach((server) => server.close());
    rmSync(floorFolder, { recursive: true, force: true });
}
