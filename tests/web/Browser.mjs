// Headless Chromium for the page's tests, benchmark and screenshots, driven
// through playwright-core: the browser installed on the machine, never one
// downloaded. SKALDRUN_CHROMIUM names it; otherwise chromium on PATH.
import { accessSync, constants } from "node:fs";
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

// env: the browser's environment, for instance a FONTCONFIG_FILE.
export function launch({ env } = {}) {
    return chromium.launch({
        executablePath: chromiumPath(),
        // Without these Chromium reaches out to its vendor's services at
        // start, which a closed network refuses.
        args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
            "--disable-quic", "--disable-gpu"],
        env: env === undefined ? undefined : { ...process.env, ...env },
    });
}
