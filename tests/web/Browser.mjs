// Headless Chromium for the page's tests, benchmark and screenshots, driven
// through playwright-core: the browser installed on the machine, never one
// downloaded. SKALDRUN_CHROMIUM names it; otherwise chromium on PATH.
import { accessSync, constants, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";
import { chromium } from "playwright-core";

export { serve } from "../../windows/web/serve.mjs";

function chromiumPath() {
    if (process.env.SKALDRUN_CHROMIUM)
        return process.env.SKALDRUN_CHROMIUM;
    for (const folder of (process.env.PATH ?? "").split(delimiter))
        for (const name of ["chromium", "chromium-browser"]) {
            try {
                accessSync(join(folder, name), constants.X_OK);
                return join(folder, name);
            } catch {}
        }
    throw new Error("no chromium on PATH; set SKALDRUN_CHROMIUM to the browser's path");
}

// Without these Chromium reaches out to its vendor's services at start,
// which a closed network refuses.
const quiet = ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
    "--disable-quic", "--disable-gpu"];

// env: the browser's environment, for instance a FONTCONFIG_FILE.
export function launch({ env } = {}) {
    return chromium.launch({
        executablePath: chromiumPath(),
        args: quiet,
        env: env === undefined ? undefined : { ...process.env, ...env },
    });
}

// A browser with a profile of its own, as a person's is, rather than the
// private windows of launch(), where nothing can be installed, with the
// settings a person may have chosen (Chromium's Preferences, such as
// { webkit: { webprefs: { minimum_font_size: 18 } } }); close() removes the
// profile.
export async function launchWithProfile(contextOptions = {}, preferences = undefined) {
    const folder = mkdtempSync(join(tmpdir(), "skaldrun-profile-"));
    if (preferences !== undefined) {
        mkdirSync(join(folder, "Default"));
        writeFileSync(join(folder, "Default", "Preferences"), JSON.stringify(preferences));
    }
    const context = await chromium.launchPersistentContext(folder, { executablePath: chromiumPath(), args: quiet, ...contextOptions });
    const close = context.close.bind(context);
    context.close = async () => {
        await close();
        rmSync(folder, { recursive: true, force: true });
    };
    return context;
}

// A browser on a machine with none of the faces the designs name, nor their
// twins, but the same settings for drawing text; close() cleans up after it.
export async function launchWithoutFaces() {
    const folder = mkdtempSync(join(tmpdir(), "skaldrun-fonts-"));
    writeFileSync(join(folder, "fonts.conf"), `<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>`
        + `<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>${folder}</cachedir>`
        + `<include ignore_missing="yes">/etc/fonts/conf.d</include></fontconfig>\n`);
    const browser = await launch({ env: { FONTCONFIG_FILE: join(folder, "fonts.conf") } });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(folder, { recursive: true, force: true });
    };
    return browser;
}

// The middle of a control of a window, where the designs put it on the page
// as it is laid out now, at whatever scale.
export async function placeOf(page, designs, windowName, controlName) {
    const main = await page.locator('[data-design="form1"]').boundingBox();
    const box = await page.locator(`[data-design="${windowName}"]`).boundingBox();
    const scale = main.width / designs.windows.form1.outer.width;
    const rect = designs.windows[windowName].controls.find((control) => control.name === controlName).clientRect;
    return {
        x: box.x + (designs.frame.side + rect.left + rect.width / 2) * scale,
        y: box.y + (designs.frame.top + rect.top + rect.height / 2) * scale,
    };
}
