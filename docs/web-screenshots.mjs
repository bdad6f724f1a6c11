// Takes docs/web-100.png and docs/web-200.png: the page's main window at
// 100 % and at 200 % (a HiDPI screen), after a Night Elves name with a
// nickname, clicked at the design's places in headless Chromium.
// Usage: node docs/web-screenshots.mjs [BUILD_WEB_DIR], after make web and npm ci.
import { join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { launch, placeOf, serve } from "../tests/web/Browser.mjs";

const build = resolve(process.argv[2] ?? "build-web");
const docs = fileURLToPath(new URL(".", import.meta.url));
const { Designs } = await import(pathToFileURL(join(build, "designs.js")));
const server = await serve(join(build, "site"));
const browser = await launch();
try {
    for (const scale of [1, 2]) {
        const page = await browser.newPage({ viewport: { width: 480, height: 360 }, deviceScaleFactor: scale });
        await page.goto(`http://127.0.0.1:${server.address().port}/`);
        const window = page.locator('[data-design="form1"]');
        await window.waitFor();
        for (const control of ["nightelfes", "nicc", "gen"]) {
            const { x, y } = await placeOf(page, Designs, "form1", control);
            await page.mouse.click(x, y);
        }
        await page.mouse.move(470, 350);
        const file = join(docs, `web-${scale * 100}.png`);
        await window.screenshot({ path: file });
        console.log(`wrote ${file}`);
        await page.close();
    }
} finally {
    await browser.close();
    server.close();
}
