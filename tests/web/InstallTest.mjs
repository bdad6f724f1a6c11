// The page as an installed web app, in headless Chromium: the browser finds
// nothing in the way of installing it, its manifest names the program and
// its icons, a reload with the network gone brings it back whole and giving
// names, and a new build of the site replaces the old copy whole, even from
// a server that validates by date alone.
// Usage: node --test InstallTest.mjs, with the environment PageTesting.mjs names.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

import { writeServiceWorker } from "../../windows/web/OfflineCopy.mjs";
import { launchWithProfile, serve } from "./Browser.mjs";
import { clickAt, Designs, generateByClicks, isNameOf, ready, site, windowOf } from "./PageTesting.mjs";

// A first visit, in a browser of its own, to a site served for it alone,
// until the site's worker keeps it.
async function visitAndKeep(siteDir) {
    const server = await serve(siteDir);
    const origin = `http://127.0.0.1:${server.address().port}`;
    const context = await launchWithProfile({ viewport: { width: 800, height: 600 } });
    const page = context.pages()[0] ?? await context.newPage();
    const seen = { errors: [], console: [] };
    page.on("pageerror", (error) => seen.errors.push(error.message));
    page.on("console", (message) => seen.console.push(`${message.type()}: ${message.text()}`));
    await page.goto(`${origin}/`);
    await ready(page);
    // Its worker has kept the site and taken the page in hand.
    await page.waitForFunction(() => navigator.serviceWorker?.controller !== null, null, { timeout: 10000 });
    return { server, origin, context, page, seen };
}

function stop(server) {
    server.closeAllConnections();
    return new Promise((resolve) => server.close(resolve));
}

test("Chromium finds nothing in the way of installing the page, and its manifest names the program", async () => {
    const { server, context, page, seen } = await visitAndKeep(site);
    try {
        const cdp = await context.newCDPSession(page);
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
        const { url, errors, data } = await cdp.send("Page.getAppManifest");
        assert.deepEqual(errors, [], `the manifest at ${url} parses`);
        const manifest = JSON.parse(data);
        assert.deepEqual([manifest.name, manifest.lang, manifest.display], [Designs.applicationTitle, "ru", "standalone"]);
        for (const size of ["192x192", "512x512"]) {
            const icon = manifest.icons.find((each) => each.sizes === size && each.type === "image/png");
            assert.ok(icon, `an icon of ${size}`);
            const png = Buffer.from(await (await page.request.get(new URL(icon.src, url).href)).body());
            assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, size, `${icon.src} is ${size}`);
        }
        assert.deepEqual(seen, { errors: [], console: [] });
    } finally {
        await context.close();
        await stop(server);
    }
});

test("reloaded with the network gone, the page comes back whole and gives names", async () => {
    const { server, context, page, seen } = await visitAndKeep(site);
    try {
        await stop(server);
        await context.setOffline(true);
        await page.reload();
        await ready(page);
        const { width, height } = await windowOf(page, "form1").boundingBox();
        assert.deepEqual([width, height], [Designs.windows.form1.outer.width, Designs.windows.form1.outer.height], "drawn as designed");
        const name = await generateByClicks(page, "orcs", true);
        assert.ok(isNameOf("horde", true, name), `offline: "${name}"`);
        await clickAt(page, "form1", "About");
        assert.ok(await windowOf(page, "aboutdialog").isVisible());
        assert.deepEqual(seen, { errors: [], console: [] });
    } finally {
        await context.close();
    }
});

// python3's own static server, which validates by date alone: a file whose
// date has not changed is answered 304, whatever its bytes. It serves the
// folder by its name, so that a new build can take the old one's place.
async function serveByDate(folder) {
    const child = spawn("/usr/bin/python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", folder, "0"],
        { stdio: ["ignore", "pipe", "ignore"] });
    const port = await new Promise((resolve, reject) => {
        let said = "";
        child.stdout.on("data", (text) => {
            said += text;
            const port = said.match(/ port (\d+) /)?.[1];
            if (port !== undefined)
                resolve(port);
        });
        child.on("exit", (code) => reject(new Error(`http.server stopped with ${code}: ${said}`)));
    });
    return { origin: `http://127.0.0.1:${port}`, stop: () => child.kill() };
}

// What became of each new worker the page saw installing, from the page's start.
function recordWorkers() {
    window.workerFates = [];
    navigator.serviceWorker.getRegistration().then((registration) => registration?.addEventListener("updatefound", () => {
        const worker = registration.installing;
        worker.addEventListener("statechange", () => {
            if (["activated", "redundant"].includes(worker.state))
                window.workerFates.push(worker.state);
        });
    }));
}

// Every file of the worker's copy, each with the digest of the bytes kept.
const copyOf = (page) => page.evaluate(async () => {
    const copy = {};
    for (const name of await caches.keys()) {
        const cache = await caches.open(name);
        for (const request of await cache.keys()) {
            const bytes = await (await cache.match(request)).arrayBuffer();
            const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
            copy[new URL(request.url).pathname.slice(1) || "./"] = btoa(String.fromCharCode(...digest));
        }
    }
    return copy;
});

test("a returning visitor gets a new build whole within two reloads, from a server that validates by date alone, and never a mix", async () => {
    const folder = mkdtempSync(join(tmpdir(), "skaldrun-builds-"));
    const [served, first, second] = ["site", "first", "second"].map((name) => join(folder, name));
    cpSync(site, first, { recursive: true });
    cpSync(site, second, { recursive: true });
    // The next build: other bytes in files of the same sizes, and the same
    // dates for every file of both.
    const change = (file, from, to) => writeFileSync(join(second, file), readFileSync(join(second, file), "utf8").replaceAll(from, to));
    change("index.html", Designs.windows.form1.caption, Designs.windows.form1.caption.replace(/.$/, "9"));
    change("skaldrun-page.js", "must be an object", "must be an Object");
    const [{ sets: oldCopy }, { sets: newCopy }] = [await writeServiceWorker(first), await writeServiceWorker(second)];
    const date = statSync(join(site, "index.html")).mtime;
    for (const build of [first, second])
        for (const file of readdirSync(build, { recursive: true }))
            utimesSync(join(build, file), date, date);
    const captionOf = (page) => windowOf(page, "form1").locator(".caption").textContent();
    const [oldCaption, newCaption] = [Designs.windows.form1.caption, Designs.windows.form1.caption.replace(/.$/, "9")];
    const deploy = (build, ...keepingOld) => {
        rmSync(served, { recursive: true, force: true });
        cpSync(build, served, { recursive: true, preserveTimestamps: true });
        for (const file of keepingOld)
            cpSync(join(first, file), join(served, file), { preserveTimestamps: true });
    };

    deploy(first);
    const server = await serveByDate(served);
    const context = await launchWithProfile({ viewport: { width: 800, height: 600 } });
    try {
        await context.addInitScript(recordWorkers);
        const page = context.pages()[0] ?? await context.newPage();
        await page.goto(`${server.origin}/`);
        await ready(page);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
        assert.deepEqual(await copyOf(page), oldCopy.page, "the first visit kept the first build");
        const reload = async () => {
            await page.reload();
            await ready(page);
        };
        const nextWorker = () => page.waitForFunction(() => window.workerFates.at(-1), null, { timeout: 10000 }).then((fate) => fate.jsonValue());

        // Halfway through a deployment, the new worker and page are there
        // but not yet the script they go with: the copy stays as it was.
        deploy(second, "skaldrun-page.js");
        await reload();
        assert.equal(await nextWorker(), "redundant", "the new worker refused the old script");
        assert.equal(await captionOf(page), oldCaption);
        assert.deepEqual(await copyOf(page), oldCopy.page, "the old copy is whole");

        deploy(second);
        await reload();
        assert.equal(await captionOf(page), oldCaption, "the first reload is still the old build, whole");
        assert.equal(await nextWorker(), "activated", "and finds the new one");
        await reload();
        assert.equal(await captionOf(page), newCaption, "the second reload is the new build");
        assert.deepEqual(await copyOf(page), newCopy.page, "and the copy is the new build's, whole");
    } finally {
        await context.close();
        server.stop();
        rmSync(folder, { recursive: true, force: true });
    }
});
