// The page as an installed web app, in headless Chromium: the browser finds
// nothing in the way of installing it, its manifest names the program and
// its icons, a reload with the network gone brings it back whole and giving
// names, and a new build of the site replaces the old copy.
// Usage: node --test InstallTest.mjs, with the environment PageTesting.mjs names.
import assert from "node:assert/strict";
import { appendFileSync, cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

import { writeServiceWorker } from "../../windows/web/OfflineCopy.mjs";
import { launchWithProfile, serve } from "./Browser.mjs";
import { clickAt, Designs, field, generateByClicks, isNameOf, ready, site, windowOf } from "./PageTesting.mjs";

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

test("a new build of the site replaces the old copy the worker kept", async () => {
    const folder = mkdtempSync(join(tmpdir(), "skaldrun-builds-"));
    const [first, second] = [join(folder, "first"), join(folder, "second")];
    cpSync(site, first, { recursive: true });
    cpSync(site, second, { recursive: true });
    appendFileSync(join(second, "skaldrun.css"), "/* the next build */\n");
    const { cache: newCache } = await writeServiceWorker(second);
    const cachesNow = (page) => page.evaluate(() => caches.keys());
    const visit = await visitAndKeep(first);
    try {
        const [oldCache] = await cachesNow(visit.page);
        assert.notEqual(oldCache, newCache, "the new build's cache has a name of its own");
        await stop(visit.server);
        visit.server = await serve(second, { port: new URL(visit.origin).port });
        // The reload finds the new worker, which replaces the copy.
        await visit.page.reload();
        while ((await cachesNow(visit.page)).join() !== newCache)
            await visit.page.waitForTimeout(50);
        await visit.page.reload();
        await ready(visit.page);
        const css = await visit.page.evaluate(() => caches.match("skaldrun.css").then((response) => response.text()));
        assert.match(css, /the next build/);
        assert.equal(await field(visit.page), "");
    } finally {
        await visit.context.close();
        await stop(visit.server);
        rmSync(folder, { recursive: true, force: true });
    }
});
