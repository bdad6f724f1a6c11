// Figures for the web page, all from one run in headless Chromium against a
// floor measured beside them: a static page with the same controls, the
// same styles and fonts, and no module (the page's own DOM, saved once it
// is built, whose Generate puts a fixed name into the field).
// - the bytes a first visit transfers, raw and as gzip -9 would send them;
// - the time from navigation until a click first gives a name, the medians
//   of alternating runs, each a first visit in a fresh browser context;
// - the time from a click on Generate to the name in the field.
// Usage: node bench/web/PageBench.mjs [BUILD_WEB_DIR]
import { copyFileSync, cpSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

import { launch, launchWithoutFaces, placeOf, serve } from "../../tests/web/Browser.mjs";

const site = resolve(process.argv[2] ?? "build-web", "site");
const { Designs } = await import(pathToFileURL(resolve(process.argv[2] ?? "build-web", "designs.js")));
const runs = 25;
const clicks = 200;
const viewport = { width: 800, height: 600 };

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

async function makeFloor(browser, origin) {
    const page = await browser.newPage({ viewport });
    await page.goto(`${origin}/`);
    await page.locator('[data-design="form1"]').waitFor();
    const html = await page.evaluate(() => {
        for (const script of document.querySelectorAll("script, link[rel=modulepreload], link[rel=preload]"))
            script.remove();
        // Its places are written into the elements, which the page's policy
        // would refuse in markup; the floor goes without it.
        document.querySelector("meta[http-equiv]").remove();
        return "<!doctype html>\n" + document.documentElement.outerHTML;
    });
    await page.close();
    const folder = mkdtempSync(join(tmpdir(), "skaldrun-floor-"));
    cpSync(join(site, "fonts"), join(folder, "fonts"), { recursive: true });
    for (const file of ["skaldrun.css", "skaldrun.png"])
        copyFileSync(join(site, file), join(folder, file));
    writeFileSync(join(folder, "index.html"), html.replace("</body>", '<script defer src="floor.js"></script>\n</body>'));
    writeFileSync(join(folder, "floor.js"), floorScript);
    return folder;
}

// What a first visit transfers: every response the page took until it was
// up and its fonts loaded.
async function firstVisit(browser, origin) {
    const context = await browser.newContext({ viewport });
    const page = await context.newPage();
    const responses = [];
    page.on("response", (response) => responses.push(response));
    await page.goto(`${origin}/`);
    await page.locator('[data-control="gen"]').waitFor();
    await page.evaluate(() => document.fonts.ready);
    await page.waitForLoadState("networkidle");
    const files = [];
    for (const response of responses) {
        const body = await response.body();
        files.push({ name: new URL(response.url()).pathname.slice(1) || "index.html", raw: body.length, gzipped: gzipSync(body, { level: 9 }).length });
    }
    await context.close();
    return files;
}

// A first visit in a context of its own, recording names from the start.
async function visit(browser, origin, waitUntil) {
    const context = await browser.newContext({ viewport });
    await context.addInitScript(recordNames);
    const page = await context.newPage();
    await page.goto(`${origin}/`, { waitUntil });
    return { context, page };
}

async function loadToFirstName(browser, origin, race, gen) {
    const { context, page } = await visit(browser, origin, "commit");
    // The race first, so that Generate never meets the warning.
    do
        await page.mouse.click(race.x, race.y);
    while (!(await page.evaluate(() => document.querySelector('[data-control="orcs"] input')?.checked)));
    let first;
    while (first === undefined) {
        await page.mouse.click(gen.x, gen.y);
        first = await page.evaluate(() => window.firstName);
    }
    await context.close();
    return first;
}

async function clickToName(browser, origin, race, gen) {
    const { context, page } = await visit(browser, origin, "load");
    await page.locator('[data-control="gen"]').waitFor();
    await page.mouse.click(race.x, race.y);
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
const total = (files, key) => files.reduce((sum, file) => sum + file[key], 0);
const row = (...cells) => console.log(cells.map((cell, i) => (i === 0 ? String(cell).padEnd(34) : String(cell).padStart(12))).join(""));

const browser = await launch();
const bare = await launchWithoutFaces();
const pageServer = await serve(site);
const pageOrigin = `http://127.0.0.1:${pageServer.address().port}`;
const floorFolder = await makeFloor(browser, pageOrigin);
const floorServer = await serve(floorFolder);
const floorOrigin = `http://127.0.0.1:${floorServer.address().port}`;
try {
    const layout = await browser.newPage({ viewport });
    await layout.goto(`${pageOrigin}/`);
    await layout.locator('[data-design="form1"]').waitFor();
    const race = await placeOf(layout, Designs, "form1", "orcs");
    const gen = await placeOf(layout, Designs, "form1", "gen");
    await layout.close();

    const visits = [["page", await firstVisit(browser, pageOrigin)],
        ["page, no faces installed", await firstVisit(bare, pageOrigin)],
        ["static floor", await firstVisit(browser, floorOrigin)]];
    console.log("First visit");
    row("", "files", "raw bytes", "gzipped");
    for (const [name, files] of visits)
        row(name, files.length, total(files, "raw"), total(files, "gzipped"));
    row("ratio page / floor", "", (total(visits[0][1], "raw") / total(visits[2][1], "raw")).toFixed(2),
        (total(visits[0][1], "gzipped") / total(visits[2][1], "gzipped")).toFixed(2));
    console.log("\nThe page's files");
    for (const file of visits[1][1].sort((a, b) => b.raw - a.raw))
        row(`  ${file.name}`, "", file.raw, file.gzipped);

    const page = [];
    const floor = [];
    for (let i = 0; i < runs; ++i) {
        page.push(await loadToFirstName(browser, pageOrigin, race, gen));
        floor.push(await loadToFirstName(browser, floorOrigin, race, gen));
    }
    console.log(`\nFrom navigation to the first name a click gives, ms (medians of ${runs} alternating first visits)`);
    row("page", "", median(page).toFixed(1));
    row("static floor", "", median(floor).toFixed(1));
    row("ratio", "", (median(page) / median(floor)).toFixed(2));

    const pageClicks = await clickToName(browser, pageOrigin, race, gen);
    const floorClicks = await clickToName(browser, floorOrigin, race, gen);
    console.log(`\nFrom a click on Generate to the name in the field, ms (medians of ${clicks} clicks)`);
    row("page", "", median(pageClicks).toFixed(3));
    row("static floor", "", median(floorClicks).toFixed(3));
    row("ratio", "", (median(pageClicks) / median(floorClicks)).toFixed(2));
} finally {
    await browser.close();
    await bare.close();
    pageServer.close();
    floorServer.close();
    rmSync(floorFolder, { recursive: true, force: true });
}
