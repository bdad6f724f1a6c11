// Figures for the web page, all from one run in headless Chromium, for the
// site as built and, given --before, a site built from an earlier commit,
// against two floors measured beside them, each the same controls in static
// HTML and one small script whose Generate puts a fixed name into the field:
// the static floor with the page's styles but no fonts of its own, and the
// bare floor with no styles at all.
// - the bytes a first visit transfers, as the server sent them (compressed
//   as the browser asked) and as gzip -9 would send them:
//   the page until it works and its fonts are ready, with the faces the
//   designs name installed and without them, apart from the fonts and the
//   icons, whose budget is their own; and the service worker's offline copy;
// - the time from navigation until the window is drawn (the first
//   contentful paint) and until a click first gives a name, as the driver
//   sees it from outside the page, clicking as a person does from the
//   moment the page commits: the medians of alternating runs, each a first
//   visit in a fresh browser context, on this machine and on a slow line;
// - the time from a click on Generate to the name in the field.
// Usage: node bench/web/PageBench.mjs [BUILD_WEB_DIR] [--before OLD_SITE_DIR]
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";

import { launch, launchWithoutFaces, serve } from "../../tests/web/Browser.mjs";

const { values: options, positionals } = parseArgs({ options: { before: { type: "string" } }, allowPositionals: true });
const build = resolve(positionals[0] ?? "build-web");
const runs = 21;
const clicks = 200;
const viewport = { width: 800, height: 600 };
// What a first visit may transfer, fonts and icons apart.
const budget = 16 * 1024;

// The line a visitor on a slow mobile network has.
const slowLine = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

// In every page alike: how long each click took to put a name into the
// field, once its handlers were done, from when clickToName is an array.
function recordNames() {
    addEventListener("click", (event) => {
        const field = document.querySelector('[data-control="name"]');
        if (window.clickToName === undefined || field === null || field.value === "")
            return;
        window.clickToName.push(performance.now() - event.timeStamp);
        field.value = "";
    });
}

const floorScript = `// The floor: the same controls, and a fixed name.
document.querySelector('[data-control="gen"]').addEventListener("click", () => {
    document.querySelector('[data-control="name"]').value = "Лайдар";
});
`;

// The built page's own markup, its buttons working from the start, with one
// small script instead of its own and no policy, and its styles with no
// fonts but the installed ones, or no styles at all.
function makeFloor(site, { styled }) {
    const folder = mkdtempSync(join(tmpdir(), "skaldrun-floor-"));
    const html = readFileSync(join(site, "index.html"), "utf8").replaceAll(" disabled>", ">")
        .replace(/<script[^>]*><\/script>\n?/g, "").replace(/<link rel="(manifest|preload)"[^>]*>\n?/g, "")
        .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>\n?/, "")
        .replace(/<style>.*<\/style>\n?/s, (styles) => (styled ? styles.replace(/@font-face \{[^}]*\}\n*/g, "") : ""))
        .replace("</head>", '<script defer src="floor.js"></script>\n</head>');
    writeFileSync(join(folder, "index.html"), html);
    writeFileSync(join(folder, "floor.js"), floorScript);
    copyFileSync(join(site, "skaldrun.png"), join(folder, "skaldrun.png"));
    return folder;
}

const isFont = (name) => name.endsWith(".woff2");
const isIcon = (name) => name.endsWith(".png");

// A first visit, on this machine or over a line; resolves once the page has
// committed, with the driver's clock at the start.
async function visit(browser, origin, waitUntil, { responses = [], line } = {}) {
    const context = await browser.newContext({ viewport });
    await context.addInitScript(recordNames);
    context.on("response", (response) => responses.push(response));
    const page = await context.newPage();
    if (line !== undefined)
        await (await context.newCDPSession(page)).send("Network.emulateNetworkConditions", line);
    const start = performance.now();
    await page.goto(`${origin}/`, { waitUntil });
    return { context, page, start };
}

// Clicks as a person does until the page gives a name: the race first, so
// that Generate never meets the warning, then Generate until a name is in
// the field, however it gets there. Resolves to when the driver saw it.
async function firstName(page, { race, gen }) {
    const deadline = performance.now() + 30000;
    const until = async (click, done) => {
        do {
            if (performance.now() > deadline)
                throw new Error(`no name in ${page.url()} after 30 s`);
            await page.mouse.click(click.x, click.y);
        } while (!(await page.evaluate(done)));
    };
    await until(race, () => document.querySelector('[data-control="orcs"] input')?.checked);
    await until(gen, () => document.querySelector('[data-control="name"]').value !== "");
    return performance.now();
}

// The middle of a control as the page lays it out.
async function middleOf(page, control) {
    const box = await page.locator(`[data-design="form1"] [data-control="${control}"]`).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// What a first visit transfers: every response until the page gives names,
// its fonts are ready and nothing more is asked for, and, apart, what its
// service worker fetched for the offline copy.
async function firstVisit(browser, origin, folder, places) {
    const responses = [];
    const { context, page } = await visit(browser, origin, "commit", { responses });
    await firstName(page, places);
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
            sent: responseBodySize,
            gzipped: responseBodySize === 0 ? 0 : gzipSync(readFileSync(join(folder, name)), { level: 9 }).length,
        });
    }
    await context.close();
    return files;
}

// When the window was first drawn and when a click first gave a name.
async function loadToFirstName(browser, origin, places, line) {
    const { context, page, start } = await visit(browser, origin, "commit", { line });
    const name = await firstName(page, places) - start;
    const paint = await page.waitForFunction(() => performance.getEntriesByName("first-contentful-paint")[0]?.startTime);
    const drawn = await paint.jsonValue();
    await context.close();
    return { drawn, name };
}

async function clickToName(browser, origin, places) {
    const { context, page } = await visit(browser, origin, "load");
    await firstName(page, places);
    await page.evaluate(() => { window.clickToName = []; });
    for (let i = 0; i < clicks; ++i)
        await page.mouse.click(places.gen.x, places.gen.y);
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
const floors = [["static floor", makeFloor(sites[0][1], { styled: true })], ["bare floor", makeFloor(sites[0][1], { styled: false })]];
const servers = [];
const origins = {};
const folders = {};
for (const [name, folder] of [...sites, ...floors]) {
    const server = await serve(folder);
    servers.push(server);
    origins[name] = `http://127.0.0.1:${server.address().port}`;
    folders[name] = folder;
}
const browser = await launch();
const bare = await launchWithoutFaces();
try {
    // Where each page has the controls that the visits click, with the
    // faces installed and without: the bare floor's text decides its layout.
    const placesOn = async (onBrowser) => {
        const places = {};
        for (const name of Object.keys(origins)) {
            const layout = await onBrowser.newPage({ viewport });
            await layout.goto(`${origins[name]}/`);
            places[name] = { race: await middleOf(layout, "orcs"), gen: await middleOf(layout, "gen") };
            await layout.close();
        }
        return places;
    };
    const places = await placesOn(browser);
    const barePlaces = await placesOn(bare);

    console.log("First visit, bytes: the page until it works and its fonts are ready; the fonts and icons apart");
    row("", "files", "sent", "gzipped", "fonts gz", "icons gz");
    for (const name of Object.keys(origins))
        for (const [faces, onBrowser] of [["faces installed", browser], ["no faces installed", bare]]) {
            const files = await firstVisit(onBrowser, origins[name], folders[name], (onBrowser === bare ? barePlaces : places)[name]);
            const pageFiles = files.filter((file) => !file.byWorker);
            const rest = pageFiles.filter((file) => !isFont(file.name) && !isIcon(file.name));
            row(`${name}, ${faces}`, pageFiles.length, sum(rest, "sent"), sum(rest, "gzipped"),
                sum(pageFiles.filter((file) => isFont(file.name)), "gzipped"), sum(pageFiles.filter((file) => isIcon(file.name)), "gzipped"));
            const copied = files.filter((file) => file.byWorker);
            if (copied.length > 0)
                row("  and the worker's offline copy", copied.length, sum(copied, "sent"), sum(copied, "gzipped"));
            if (name === "page" && faces === "faces installed") {
                for (const file of rest.sort((a, b) => b.gzipped - a.gzipped))
                    row(`    ${file.name}`, "", file.sent, file.gzipped);
                row(`  against the budget of ${budget} gzipped`, "", "", `${(sum(rest, "gzipped") / budget * 100).toFixed(0)} %`);
            }
        }

    for (const [where, line] of [["on this machine", undefined], ["on a line of 1.6 Mbit/s with 150 ms latency", slowLine]]) {
        const times = Object.fromEntries(Object.keys(origins).map((name) => [name, []]));
        for (let i = 0; i < runs; ++i)
            for (const name of Object.keys(origins))
                times[name].push(await loadToFirstName(browser, origins[name], places[name], line));
        console.log(`\nFrom navigation ${where}, ms (medians of ${runs} alternating first visits); first name against each floor`);
        row("", "window drawn", "first name", "static", "bare");
        const floorName = Object.fromEntries(floors.map(([floor]) => [floor, median(times[floor].map((time) => time.name))]));
        for (const name of Object.keys(origins)) {
            const first = median(times[name].map((time) => time.name));
            const ratios = floors.map(([floor]) => (floor === name ? "" : `${(first / floorName[floor]).toFixed(2)} ×`));
            row(name, median(times[name].map((time) => time.drawn)).toFixed(1), first.toFixed(1), ...ratios);
        }
    }

    console.log(`\nFrom a click on Generate to the name in the field, ms (medians of ${clicks} clicks)`);
    for (const name of Object.keys(origins))
        row(name, "", median(await clickToName(browser, origins[name], places[name])).toFixed(3));
} finally {
    await browser.close();
    await bare.close();
    servers.forEach((server) => server.close());
    floors.forEach(([, folder]) => rmSync(folder, { recursive: true, force: true }));
}
