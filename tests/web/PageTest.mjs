// The page as a person meets it, in headless Chromium with real mouse, touch
// and key events at the places the window designs give: every race, the
// warning, both dialogs disabling the main window, the keyboard alone, the
// page from disk, a phone's screen, the accessibility tree, the fonts, and
// what the page may not do (other origins, inline scripts, storage).
// Usage: node --test PageTest.mjs, with SKALDRUN_SITE set to the built site,
// SKALDRUN_DESIGNS to the designs it was built from and SKALDRUN_NAME_CHECK
// to web_name_check.wasm.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { launch, launchWithoutFaces, placeOf as designPlace, serve } from "./Browser.mjs";

const site = process.env.SKALDRUN_SITE;
const { Designs } = await import(pathToFileURL(process.env.SKALDRUN_DESIGNS));
const form1 = Designs.windows.form1;
// Each radio button and the race code IsNameOf knows its race by.
const races = [["human", 1], ["nightelfes", 2], ["orcs", 3], ["undead", 4]];

const checker = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(process.env.SKALDRUN_NAME_CHECK))).exports;
checker._initialize();

function isNameOf(race, nickname, name) {
    const bytes = new TextEncoder().encode(name);
    new Uint8Array(checker.memory.buffer, checker.text_buffer(), bytes.length).set(bytes);
    return checker.is_name_of(race, nickname ? 1 : 0, bytes.length) === 1;
}

let server;
let origin;
let browser;

before(async () => {
    server = await serve(site);
    origin = `http://127.0.0.1:${server.address().port}`;
    browser = await launch();
});

after(async () => {
    await browser?.close();
    server?.close();
});

// A fresh page in a context of its own, with what it asked for recorded.
async function withPage(body, { url = `${origin}/`, onBrowser = browser, ...contextOptions } = {}) {
    const context = await onBrowser.newContext({ viewport: { width: 800, height: 600 }, ...contextOptions });
    await context.addInitScript(() => {
        window.violations = [];
        addEventListener("securitypolicyviolation", (event) => window.violations.push(event.effectiveDirective));
    });
    const page = await context.newPage();
    const seen = { requests: [], failed: [], errors: [] };
    page.on("request", (request) => seen.requests.push(request.url()));
    page.on("requestfailed", (request) => seen.failed.push(request.url()));
    page.on("pageerror", (error) => seen.errors.push(error.message));
    try {
        await page.goto(url);
        await page.locator('[data-design="form1"]').waitFor();
        const result = await body({ page, context, seen });
        assert.deepEqual(seen.errors, [], "the page threw nothing");
        return result;
    } finally {
        await context.close();
    }
}

const placeOf = (page, windowName, controlName) => designPlace(page, Designs, windowName, controlName);

async function clickAt(page, windowName, controlName) {
    const { x, y } = await placeOf(page, windowName, controlName);
    await page.mouse.click(x, y);
}

const control = (page, name) => page.locator(`[data-control="${name}"]`);
const input = (page, name) => page.locator(`[data-control="${name}"] input, input[data-control="${name}"]`);
const field = (page) => input(page, "name").inputValue();
const windowOf = (page, name) => page.locator(`[data-design="${name}"]`);
const isDisabled = (page) => windowOf(page, "form1").evaluate((window) => window.inert);
const warning = (page) => page.locator('[role="alertdialog"]');
const focused = (page) => page.evaluate(() => document.activeElement.closest("[data-control]")?.dataset.control ?? null);

async function generateByClicks(page, radio, nickname) {
    await clickAt(page, "form1", radio);
    if ((await input(page, "nicc").isChecked()) !== nickname)
        await clickAt(page, "form1", "nicc");
    await clickAt(page, "form1", "gen");
    return field(page);
}

test("every race, with and without a nickname, by clicks at the design's places", async () => {
    await withPage(async ({ page }) => {
        for (const [radio, race] of races)
            for (const nickname of [false, true]) {
                const name = await generateByClicks(page, radio, nickname);
                assert.ok(await input(page, radio).isChecked(), `${radio} is checked`);
                assert.equal(await input(page, "nicc").isChecked(), nickname);
                assert.ok(isNameOf(race, nickname, name), `${radio}${nickname ? " with a nickname" : ""}: "${name}"`);
            }
    });
});

test("a race or the tick alone leaves the name; each press replaces the field, typing included", async () => {
    await withPage(async ({ page }) => {
        const name = await generateByClicks(page, "orcs", true);
        await clickAt(page, "form1", "undead");
        await clickAt(page, "form1", "nicc");
        assert.equal(await field(page), name);
        await input(page, "name").fill("Typed by hand");
        await clickAt(page, "form1", "gen");
        const next = await field(page);
        assert.ok(isNameOf(4, false, next), `an Undead name without a nickname: "${next}"`);
    });
});

test("with no race chosen, the warning comes at every press and each way dismisses it", async () => {
    const okButton = (page) => warning(page).getByRole("button", { name: "OK" });
    const dismissals = [
        ["its OK clicked", (page) => okButton(page).click()],
        ["Enter", (page) => page.keyboard.press("Enter")],
        ["Space", (page) => page.keyboard.press(" ")],
        ["Esc", (page) => page.keyboard.press("Escape")],
        ["its close box", (page) => warning(page).locator(".close-box").click()],
    ];
    await withPage(async ({ page }) => {
        for (const [way, dismiss] of dismissals) {
            await clickAt(page, "form1", "gen");
            await warning(page).waitFor();
            assert.equal(await warning(page).locator(".caption").textContent(), Designs.applicationTitle);
            assert.equal(await warning(page).locator("p").textContent(), Designs.warning);
            assert.equal(await warning(page).locator(".client button").count(), 1, "one button, besides the frame's");
            // Modal: the main window behind it takes no click.
            await clickAt(page, "form1", "About");
            assert.equal(await windowOf(page, "aboutdialog").isVisible(), false, `About stays shut under the warning (${way})`);
            assert.equal(await page.evaluate(() => document.activeElement.textContent), "OK", "the click left the focus on OK");
            await dismiss(page);
            await warning(page).waitFor({ state: "hidden", timeout: 2000 }).catch(() => assert.fail(`${way} left the warning open`));
            assert.equal(await field(page), "", `the field stays empty (${way})`);
            assert.equal(await focused(page), "gen", `the focus is back on Generate (${way})`);
        }
    });
});

test("About and Authors disable the main window until closed by their button or their close box", async () => {
    // Opener, dialog, its button, and the other dialog.
    const dialogs = [["About", "aboutdialog", "Button1", "Autors"], ["Avtor", "Autors", "BitBtn1", "aboutdialog"]];
    const closings = [
        ["its Ок", (page, dialog, ok) => clickAt(page, dialog, ok)],
        ["its close box", (page, dialog) => windowOf(page, dialog).locator(".close-box").click()],
    ];
    await withPage(async ({ page }) => {
        await clickAt(page, "form1", "orcs");
        for (const [opener, dialog, ok, other] of dialogs)
            for (const [way, close] of closings) {
                const design = Designs.windows[dialog];
                const texts = () => windowOf(page, dialog).locator(".client").innerText();
                await clickAt(page, "form1", opener);
                assert.ok(await windowOf(page, dialog).isVisible(), `${dialog} opens`);
                assert.ok(await isDisabled(page), `the main window is disabled under ${dialog}`);
                assert.equal(await focused(page), ok, `${dialog} has the focus`);
                const shown = await texts();
                // The dialog covers the main window's left half; the races on
                // the right are still in sight, and take no click.
                for (const radio of ["nightelfes", "undead"]) {
                    const { x, y } = await placeOf(page, "form1", radio);
                    const over = await windowOf(page, dialog).boundingBox();
                    assert.ok(x > over.x + over.width || y > over.y + over.height, `${radio} is beside ${dialog}`);
                    await page.mouse.click(x, y);
                    assert.equal(await input(page, radio).isChecked(), false, `${radio} took no click under ${dialog}`);
                }
                await clickAt(page, dialog, design.controls.find((c) => c.kind !== "Button").name);
                assert.equal(await focused(page), ok, `clicks beside its controls leave the focus in ${dialog}`);
                await page.keyboard.press("Escape");
                for (let i = 0; i < 4; ++i) {
                    await page.keyboard.press("Tab");
                    assert.equal(await windowOf(page, "form1").evaluate((w) => w.contains(document.activeElement)), false);
                }
                assert.equal(await windowOf(page, other).isVisible(), false, `${other} cannot open under ${dialog}`);
                assert.ok(await windowOf(page, dialog).isVisible(), `Esc leaves ${dialog} open`);
                await close(page, dialog, ok);
                assert.equal(await windowOf(page, dialog).isVisible(), false, `${dialog} closes by ${way}`);
                assert.equal(await isDisabled(page), false, `the main window is enabled after ${way}`);
                assert.equal(await focused(page), opener, "the focus is back where it was");
                await clickAt(page, "form1", opener);
                assert.equal(await texts(), shown, `${dialog} shows the same the second time`);
                await clickAt(page, dialog, ok);
                await clickAt(page, "form1", "gen");
                assert.ok(isNameOf(3, false, await field(page)), "the main window works again");
                await input(page, "name").fill("");
            }
    });
});

test("Authors can be resized and keeps its size when shown again; About and the main window cannot", async () => {
    const drag = async (page, name) => {
        const box = await windowOf(page, name).boundingBox();
        await page.mouse.move(box.x + box.width - 2, box.y + box.height - 2);
        await page.mouse.down();
        await page.mouse.move(box.x + box.width + 40, box.y + box.height + 30, { steps: 5 });
        await page.mouse.up();
        const after = await windowOf(page, name).boundingBox();
        return [after.width - box.width, after.height - box.height];
    };
    await withPage(async ({ page }) => {
        assert.deepEqual(await drag(page, "form1"), [0, 0]);
        for (const [opener, dialog, ok, resizable] of [["About", "aboutdialog", "Button1", false], ["Avtor", "Autors", "BitBtn1", true]]) {
            await clickAt(page, "form1", opener);
            const grown = await drag(page, dialog);
            assert.deepEqual(grown, resizable ? [42, 32] : [0, 0], dialog);
            const size = await windowOf(page, dialog).boundingBox();
            await clickAt(page, dialog, ok);
            await clickAt(page, "form1", opener);
            assert.deepEqual(await windowOf(page, dialog).boundingBox(), size, `${dialog} comes back as it was`);
            await clickAt(page, dialog, ok);
        }
    });
});

test("the keyboard alone: the tab order, arrows in the race group, Space and Enter", async () => {
    // The design's tab sequence, with each radio group one stop, as the
    // keyboard meets it while no race is chosen.
    const stops = [];
    const groups = new Set();
    for (const index of form1.tabSequence) {
        const { name, kind, parent } = form1.controls[index];
        if (kind === "RadioButton" && groups.has(parent))
            continue;
        if (kind === "RadioButton")
            groups.add(parent);
        if (["Button", "RadioButton", "CheckBox", "Edit"].includes(kind))
            stops.push(name);
    }
    const group = form1.tabSequence.map((index) => form1.controls[index]).filter((c) => c.kind === "RadioButton").map((c) => c.name);
    const raceOf = Object.fromEntries(races);

    await withPage(async ({ page }) => {
        const visited = [await focused(page)];
        for (let i = 1; i < stops.length; ++i) {
            await page.keyboard.press("Tab");
            visited.push(await focused(page));
        }
        assert.deepEqual(visited, stops);
        for (let i = 1; i < stops.length; ++i)
            await page.keyboard.press("Shift+Tab");
        assert.equal(await focused(page), stops[0]);

        // Down to the check box and tick it; on to the races; an arrow
        // chooses the next one and Up from the first wraps to the last.
        const press = async (...keys) => {
            for (const key of keys)
                await page.keyboard.press(key);
        };
        const tabsTo = (name) => Array(stops.indexOf(name)).fill("Tab");
        await press(...tabsTo("nicc"), "Space");
        assert.ok(await input(page, "nicc").isChecked());
        await press("Tab", "ArrowDown");
        assert.equal(await focused(page), group[1]);
        assert.ok(await input(page, group[1]).isChecked(), "the arrow chose the race it moved to");
        await press("ArrowUp", "ArrowUp");
        assert.equal(await focused(page), group[group.length - 1]);
        await press(...Array(stops.indexOf(group[0])).fill("Shift+Tab"));
        assert.equal(await focused(page), "gen");
        for (const key of ["Enter", "Space"]) {
            await press(key);
            const name = await field(page);
            assert.ok(isNameOf(raceOf[group[group.length - 1]], true, name), `${key} on Generate: "${name}"`);
        }

        // A dialog opened and closed from the keyboard.
        await press(...tabsTo("About"), "Enter");
        assert.ok(await windowOf(page, "aboutdialog").isVisible());
        await press("Space");
        assert.equal(await windowOf(page, "aboutdialog").isVisible(), false);
        assert.equal(await focused(page), "About");
    });
});

test("the name in the field can be selected and copied", async () => {
    await withPage(async ({ page, context }) => {
        await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin });
        const name = await generateByClicks(page, "nightelfes", true);
        const { x, y } = await placeOf(page, "form1", "name");
        await page.mouse.click(x, y, { clickCount: 3 });
        await page.keyboard.press("Control+C");
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), name);
    });
});

test("opened straight from disk, the page works with the engine inside it", async () => {
    await withPage(async ({ page, seen }) => {
        const name = await generateByClicks(page, "human", true);
        assert.ok(isNameOf(1, true, name), `"${name}"`);
        assert.ok(seen.requests.some((url) => url.endsWith("/skaldrun-file.js")), "the classic script came");
        assert.ok(seen.requests.every((url) => url.startsWith("file:")), "nothing but files was asked for");
    }, { url: pathToFileURL(join(site, "index.html")).href });
});

test("on a phone's narrow screen the whole main window fits and works by touch", async () => {
    await withPage(async ({ page }) => {
        const width = await page.evaluate(() => document.documentElement.clientWidth);
        assert.equal(width, 360, "laid out at the device's width");
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth), "no sideways scrolling");
        const tap = async (windowName, name) => {
            const { x, y } = await placeOf(page, windowName, name);
            await page.touchscreen.tap(x, y);
        };
        const main = await windowOf(page, "form1").boundingBox();
        assert.ok(main.x >= 0 && main.x + main.width <= width, "the main window is inside the screen");
        for (const [opener, dialog, ok] of [["About", "aboutdialog", "Button1"], ["Avtor", "Autors", "BitBtn1"]]) {
            await tap("form1", opener);
            const shown = await windowOf(page, dialog).boundingBox();
            assert.ok(shown.x >= 0 && shown.x + shown.width <= width, `${dialog} is inside the screen`);
            await tap(dialog, ok);
            assert.equal(await windowOf(page, dialog).isVisible(), false);
        }
        await tap("form1", "orcs");
        await tap("form1", "nicc");
        await tap("form1", "gen");
        const name = await field(page);
        assert.ok(isNameOf(3, true, name), `tapped a Horde name: "${name}"`);
    }, { viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
});

test("every control has its role and name in the browser's accessibility tree", async () => {
    const roles = { Button: "button", GroupBox: "group", RadioButton: "radio", CheckBox: "checkbox", Edit: "textbox" };
    const expected = (design) => design.controls.filter((c) => roles[c.kind]).map((c) => [roles[c.kind], c.accessibleName ?? c.caption]);
    await withPage(async ({ page }) => {
        const cdp = await page.context().newCDPSession(page);
        const tree = async () => {
            const { nodes } = await cdp.send("Accessibility.getFullAXTree");
            return nodes.filter((node) => !node.ignored).map((node) => ({
                role: node.role?.value, name: node.name?.value, description: node.description?.value,
                disabled: node.properties?.some((p) => p.name === "disabled" && p.value.value) ?? false,
            }));
        };
        const has = (nodes, role, name) => nodes.some((node) => node.role === role && node.name === name);
        let nodes = await tree();
        for (const [role, name] of expected(form1))
            assert.ok(has(nodes, role, name), `${role} "${name}" in ${JSON.stringify(nodes.map((n) => [n.role, n.name]))}`);
        for (const [opener, dialog] of [["About", "aboutdialog"], ["Avtor", "Autors"]]) {
            await clickAt(page, "form1", opener);
            nodes = await tree();
            const design = Designs.windows[dialog];
            assert.ok(has(nodes, "dialog", design.caption), `dialog "${design.caption}"`);
            for (const [role, name] of expected(design))
                assert.ok(has(nodes, role, name), `${role} "${name}" in ${design.caption}`);
            await clickAt(page, dialog, design.controls.find((c) => c.kind === "Button").name);
        }
        await clickAt(page, "form1", "gen");
        nodes = await tree();
        const alert = nodes.find((node) => node.role === "alertdialog");
        assert.deepEqual([alert?.name, alert?.description], [Designs.applicationTitle, Designs.warning]);
        assert.ok(has(nodes, "button", "OK"));
    });
});

test("the fonts: each caption fits, installed faces come first, and the bundled ones draw the same text the same", async () => {
    const measure = (page) => page.evaluate(async () => {
        const widths = {};
        for (const window of document.querySelectorAll("[data-design]")) {
            if (window instanceof HTMLDialogElement)
                window.show();
            await document.fonts.ready;
            for (const element of window.querySelectorAll("[data-control]")) {
                const range = document.createRange();
                range.selectNodeContents(element);
                if (range.toString() !== "")
                    widths[`${window.dataset.design}.${element.dataset.control}`] = range.getBoundingClientRect().width;
            }
            if (window instanceof HTMLDialogElement)
                window.close();
        }
        return widths;
    });
    const installed = await withPage(async ({ page, seen }) => {
        const cut = await page.evaluate(() => [...document.querySelectorAll("button[data-control], label[data-control]")]
            .filter((element) => element.scrollWidth > element.clientWidth).map((element) => element.dataset.control));
        assert.deepEqual(cut, [], "no caption is cut");
        const widths = await measure(page);
        assert.deepEqual(seen.requests.filter((url) => url.endsWith(".woff2")), [], "the installed faces served");
        return widths;
    });

    const bare = await launchWithoutFaces();
    try {
        await withPage(async ({ page, seen, context }) => {
            await page.waitForFunction(() => [...document.fonts].every((font) => font.status === "loaded"));
            const fonts = seen.requests.filter((url) => url.endsWith(".woff2")).map((url) => url.slice(url.lastIndexOf("/") + 1)).sort();
            assert.deepEqual(fonts, ["sans-400.woff2", "sans-700.woff2", "serif-400.woff2", "serif-700.woff2"]);
            // Loaded at start: the dialogs draw in them even offline.
            await context.setOffline(true);
            const widths = await measure(page);
            assert.deepEqual(Object.keys(widths).sort(), Object.keys(installed).sort());
            for (const [text, width] of Object.entries(widths))
                assert.ok(Math.abs(width - installed[text]) < 1, `${text}: ${width} px here, ${installed[text]} px with the faces installed`);
        }, { onBrowser: bare });
    } finally {
        await bare.close();
    }
});

test("once loaded the page works offline, asks no other origin, runs no inline script and keeps nothing", async () => {
    await withPage(async ({ page, context, seen }) => {
        await context.setOffline(true);
        await clickAt(page, "form1", "gen");
        await page.keyboard.press("Enter");
        for (const [opener, dialog, ok] of [["About", "aboutdialog", "Button1"], ["Avtor", "Autors", "BitBtn1"]]) {
            await clickAt(page, "form1", opener);
            await clickAt(page, dialog, ok);
        }
        const name = await generateByClicks(page, "nightelfes", false);
        assert.ok(isNameOf(2, false, name), `offline: "${name}"`);
        assert.deepEqual(seen.failed, [], "nothing failed to load");
        assert.ok(seen.requests.every((url) => url.startsWith(`${origin}/`)), `only the site itself: ${seen.requests}`);
        assert.deepEqual(await page.evaluate(() => window.violations), [], "the page itself keeps to its policy");

        const kept = await page.evaluate(async () => [document.cookie, localStorage.length, sessionStorage.length,
            (await indexedDB.databases()).length, (await caches.keys()).length]);
        assert.deepEqual(kept, ["", 0, 0, 0, 0], "no cookie or storage");
        assert.deepEqual(await context.cookies(), []);

        // What the policy forbids: a script written into the page, another origin.
        await context.setOffline(false);
        const refused = await page.evaluate(async () => {
            const script = document.createElement("script");
            script.textContent = "window.inlineRan = true;";
            document.body.append(script);
            const fetched = await fetch("http://127.0.0.2:9/").then(() => true, () => false);
            // The reports come as events of their own, after the refusals.
            while (window.violations.length < 2)
                await new Promise((resolve) => setTimeout(resolve, 10));
            return [window.inlineRan ?? false, fetched, window.violations.sort()];
        });
        assert.deepEqual(refused, [false, false, ["connect-src", "script-src-elem"]]);
    });
});
