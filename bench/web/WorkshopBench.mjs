// Figures for the recipe workshop, from one run in headless Chromium:
// - the bytes of its first visit, raw and as gzip -9 would send them, until
//   its first names are on the screen: its code and the engine for books
//   against their budget, then the rest; and what the service worker then
//   copies for offline use;
// - the time from a keystroke in the editor to the new names on the screen
//   (the frame after they are in the page), medians, for the built-in races'
//   book and for a book of 1 MiB, with and without the check's wait after
//   the last keystroke.
// Usage: node bench/web/WorkshopBench.mjs [BUILD_WEB_DIR]
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";

import { CheckDelay } from "../../windows/web/workshop/BookEditor.js";
import { launch, serve } from "../../tests/web/Browser.mjs";

const site = join(resolve(process.argv[2] ?? "build-web"), "site");
const viewport = { width: 1200, height: 800 };
// What the workshop's first visit may transfer of code and WebAssembly, gzipped.
const budget = 200 * 1024;
const samples = { "the built-in races' book": 21, "a book of 1 MiB": 11 };

const row = (...cells) => console.log(cells.map((cell, i) => (i === 0 ? String(cell).padEnd(44) : String(cell).padStart(12))).join(""));
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const isCode = (name) => name.endsWith(".js") || name.endsWith(".wasm");

// In the page from its start: each time the names change, when the frame
// that shows them is drawn (the time its callbacks run, not the time the
// browser gives them, which is when the frame was due, however late).
function recordNames() {
    window.namesShown = [];
    addEventListener("DOMContentLoaded", () => {
        new MutationObserver(() => requestAnimationFrame(() => window.namesShown.push(performance.now())))
            .observe(document.getElementById("name-lists"), { childList: true, subtree: true });
    });
}

async function open(browser, origin, responses = []) {
    const context = await browser.newContext({ viewport, permissions: ["clipboard-read", "clipboard-write"] });
    await context.addInitScript(recordNames);
    context.on("response", (response) => responses.push(response));
    const page = await context.newPage();
    await page.goto(`${origin}/workshop.html`, { waitUntil: "commit" });
    await page.waitForFunction(() => window.namesShown?.length > 0);
    return { context, page };
}

async function firstVisit(browser, origin) {
    const responses = [];
    const { context, page } = await open(browser, origin, responses);
    await page.waitForLoadState("networkidle");
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The worker's copy of the workshop, which it asks for once it works.
    await page.waitForFunction(async () => (await caches.keys()).some((name) => name.endsWith("-workshop")));
    await page.waitForLoadState("networkidle");
    const files = [];
    for (const response of responses) {
        // A file the browser had already comes back as its headers alone; a
        // body sent is the file, as gzip would send it.
        const sent = response.status() === 200;
        const name = new URL(response.url()).pathname.slice(1) || "index.html";
        const bytes = sent ? readFileSync(join(site, name)) : null;
        files.push({
            name,
            byWorker: response.request().serviceWorker() !== null,
            raw: sent ? bytes.length : 0,
            gzipped: sent ? gzipSync(bytes, { level: 9 }).length : 0,
        });
    }
    await context.close();
    return files;
}

// A book just within the loader's limit of 1 MiB, laid out as the built-in
// races' book is, five entries a line: eight races of four slots.
function bookOfOneMiB() {
    const letters = "абвгдежзиклмнопрстуфхцчшщэюя";
    let random = 7;
    const syllable = () => Array.from({ length: 3 }, () => letters[(random = (random * 48271) % 2147483647) % letters.length]).join("");
    const slot = () => {
        const lines = Array.from({ length: 560 }, () => `        ${Array.from({ length: 5 }, () => `"${syllable()}",`).join(" ")}`);
        return `    [\n${lines.join("\n")}\n    ],`;
    };
    const races = Array.from({ length: 8 }, (_, race) =>
        `[[race]]\nid = "race-${race}"\ncaption = "Раса ${race}"\nslots = [\n${Array.from({ length: 4 }, slot).join("\n")}\n]\n`);
    const book = `# A book of 1 MiB\n\n${races.join("\n")}`;
    const bytes = new TextEncoder().encode(book).length;
    if (bytes > 1024 * 1024 || bytes < 1000 * 1024)
        throw new Error(`the book is ${bytes} bytes, not just within the loader's limit`);
    return book;
}

// Keystrokes at the end of the book's first line, a comment, each one once
// the names of the last are on the screen and the draft is written.
async function keystrokeToNames(browser, origin, book, count) {
    const { context, page } = await open(browser, origin);
    await page.evaluate((text) => navigator.clipboard.writeText(text), book);
    await page.locator(".cm-content").click();
    await page.keyboard.press("Control+A");
    const before = await page.evaluate(() => window.namesShown.length);
    await page.keyboard.press("Control+V");
    await page.waitForFunction((seen) => window.namesShown.length > seen, before, { timeout: 60000 });
    const times = [];
    for (let i = 0; i < count; ++i) {
        await page.keyboard.press("Control+Home");
        await page.keyboard.press("End");
        await page.waitForTimeout(500);
        const seen = await page.evaluate(() => {
            window.keyAt = undefined;
            addEventListener("keydown", (event) => { window.keyAt = event.timeStamp; }, { once: true, capture: true });
            return window.namesShown.length;
        });
        await page.keyboard.press("x");
        const shown = await page.waitForFunction((at) => window.namesShown.length > at && window.namesShown.at(-1), seen, { timeout: 60000 });
        times.push((await shown.jsonValue()) - (await page.evaluate(() => window.keyAt)));
    }
    await context.close();
    return times;
}

const server = await serve(site);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await launch();
try {
    const files = await firstVisit(browser, origin);
    const own = files.filter((file) => !file.byWorker);
    const code = own.filter((file) => isCode(file.name));
    const sum = (list, key) => list.reduce((total, file) => total + file[key], 0);
    console.log("The workshop's first visit, bytes, until its first names are on the screen");
    row("", "files", "raw", "gzipped");
    row("code and WebAssembly", code.length, sum(code, "raw"), sum(code, "gzipped"));
    for (const file of code.sort((a, b) => b.gzipped - a.gzipped))
        row(`    ${file.name}`, "", file.raw, file.gzipped);
    row(`  against the budget of ${budget} gzipped`, "", "", `${(sum(code, "gzipped") / budget * 100).toFixed(0)} %`);
    const rest = own.filter((file) => !isCode(file.name));
    row("the rest: the page, its styles, the book, the icon", rest.length, sum(rest, "raw"), sum(rest, "gzipped"));
    const copied = files.filter((file) => file.byWorker);
    row("and the worker's offline copy", copied.length, sum(copied, "raw"), sum(copied, "gzipped"));

    console.log(`\nFrom a keystroke to the new names on the screen, ms (medians; the check waits ${CheckDelay} ms after the last keystroke)`);
    row("", "samples", "in all", "less the wait");
    const builtIn = readFileSync(join(site, "books", "races.toml"), "utf8");
    for (const [name, book] of [["the built-in races' book", builtIn], ["a book of 1 MiB", bookOfOneMiB()]]) {
        const times = await keystrokeToNames(browser, origin, book, samples[name]);
        const all = median(times);
        row(name, times.length, all.toFixed(1), (all - CheckDelay).toFixed(1));
    }
} finally {
    await browser.close();
    server.close();
}
