// Takes docs/workshop.png: the recipe workshop with the dwarves' example,
// eight names with nicknames from seed 7, male and female apart, in
// headless Chromium.
// Usage: node docs/workshop-screenshot.mjs [BUILD_WEB_DIR], after make web and npm ci.
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { launch, serve } from "../tests/web/Browser.mjs";

const build = resolve(process.argv[2] ?? "build-web");
const file = join(fileURLToPath(new URL(".", import.meta.url)), "workshop.png");
const server = await serve(join(build, "site"));
const browser = await launch();
try {
    const page = await browser.newPage({ viewport: { width: 1100, height: 720 } });
    await page.goto(`http://127.0.0.1:${server.address().port}/workshop.html`);
    await page.getByRole("button", { name: "Пример: гномы" }).click();
    await page.getByLabel("Добавить прозвище").check();
    await page.getByLabel("Сколько имён").fill("8");
    await page.getByLabel("Зерно").fill("7");
    await page.waitForFunction(() => document.getElementById("command").textContent.endsWith("--count 8 --seed 7"));
    await page.screenshot({ path: file });
    console.log(`wrote ${file}`);
} finally {
    await browser.close();
    server.close();
}
