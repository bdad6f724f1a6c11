// The page as a person meets it, in headless Chromium with real mouse, touch
// and key events at the places the window designs give: every race, the
// warning, both dialogs disabling the main window, the keyboard alone, the
// page from disk, a phone's screen, the accessibility tree, the fonts, and
// what the page may not do (other origins, inline scripts, storage).
// Usage: node --test PageTest.mjs, with the environment PageTesting.mjs names.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import { isWorkshopFile } from "../../windows/web/workshop/BuildWorkshop.mjs";
import { launchWithoutFaces } from "./Browser.mjs";
import { readPng } from "./Png.mjs";
import {
    accessibilityTree, clickAt, Designs, field, focused, form1, generateByClicks, input, isDisabled, isNameOf, placeOf, races,
    ready, served, site, textsUnder, useSiteAndBrowser, warning, windowOf, withPage,
} from "./PageTesting.mjs";

useSiteAndBrowser();
const raceOf = Object.fromEntries(races);

// Every file of the built site, but the service worker itself.
function siteFiles() {
    return readdirSync(site, { recursive: true, withFileTypes: true }).filter((entry) => entry.isFile())
        .map((entry) => relative(site, join(entry.parentPath ?? entry.path, entry.name))).filter((file) => file !== "skaldrun-worker.js");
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
        assert.ok(isNameOf("undead", false, next), `an Undead name without a nickname: "${next}"`);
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
                assert.ok(isNameOf("horde", false, await field(page)), "the main window works again");
                await input(page, "name").fill("");
            }
    });
});

test("Authors can be resized, never below its design nor past the screen, and keeps its size when shown again; About and the main window cannot", async () => {
    const drag = async (page, name, by) => {
        const box = await windowOf(page, name).boundingBox();
        await page.mouse.move(box.x + box.width - 2, box.y + box.height - 2);
        await page.mouse.down();
        await page.mouse.move(box.x + box.width + by[0], box.y + box.height + by[1], { steps: 5 });
        await page.mouse.up();
        const after = await windowOf(page, name).boundingBox();
        return [after.width - box.width, after.height - box.height];
    };
    const sizeOf = async (page, name) => {
        const { width, height } = await windowOf(page, name).boundingBox();
        return [width, height];
    };
    await withPage(async ({ page }) => {
        assert.deepEqual(await drag(page, "form1", [40, 30]), [0, 0]);
        for (const [opener, dialog, ok, resizable] of [["About", "aboutdialog", "Button1", false], ["Avtor", "Autors", "BitBtn1", true]]) {
            const { outer } = Designs.windows[dialog];
            await clickAt(page, "form1", opener);
            const grown = await drag(page, dialog, [40, 30]);
            assert.deepEqual(grown, resizable ? [42, 32] : [0, 0], dialog);
            const size = await windowOf(page, dialog).boundingBox();
            await clickAt(page, dialog, ok);
            await clickAt(page, "form1", opener);
            assert.deepEqual(await windowOf(page, dialog).boundingBox(), size, `${dialog} comes back as it was`);
            // Grown as far as the mouse goes, it stops at the screen's edges.
            if (resizable) {
                await drag(page, dialog, [3000, 3000]);
                const grownBox = await windowOf(page, dialog).boundingBox();
                assert.ok(grownBox.x + grownBox.width <= 800 && grownBox.y + grownBox.height <= 600,
                    `${dialog} stays on the screen: ${JSON.stringify(grownBox)}`);
            }
            // Shrunk as far as the mouse goes, it stops at its designed size,
            // and comes back so.
            const [width, height] = await sizeOf(page, dialog);
            await drag(page, dialog, [-width, -height]);
            assert.deepEqual(await sizeOf(page, dialog), [outer.width, outer.height], `${dialog} is no smaller than designed`);
            await clickAt(page, dialog, ok);
            await clickAt(page, "form1", opener);
            assert.deepEqual(await sizeOf(page, dialog), [outer.width, outer.height], `${dialog} comes back at its designed size`);
            await clickAt(page, dialog, ok);
        }
    });
});

test("the Authors' mail address and web site can be selected and copied", async () => {
    await withPage(async ({ page, context }) => {
        await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: served.origin });
        await clickAt(page, "form1", "Avtor");
        for (const label of ["Label4", "Label5"]) {
            const { x, y } = await placeOf(page, "Autors", label);
            await page.mouse.click(x, y, { clickCount: 3 });
            await page.keyboard.press("Control+C");
            const caption = Designs.windows.Autors.controls.find((control) => control.name === label).caption;
            assert.equal((await page.evaluate(() => navigator.clipboard.readText())).trim(), caption.trim());
            assert.equal(await focused(page), "BitBtn1", "the focus stays on the dialog's button");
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
        await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: served.origin });
        const name = await generateByClicks(page, "nightelfes", true);
        const { x, y } = await placeOf(page, "form1", "name");
        await page.mouse.click(x, y, { clickCount: 3 });
        await page.keyboard.press("Control+C");
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), name);
    });
});

test("tapping or focusing the field selects the whole name, which stays editable", async () => {
    const selection = (page) => input(page, "name").evaluate((edit) => [edit.selectionStart, edit.selectionEnd, edit.value.length,
        document.activeElement === edit]);
    await withPage(async ({ page }) => {
        const name = await generateByClicks(page, "orcs", true);
        await page.keyboard.press("Tab");
        assert.deepEqual(await selection(page), [0, name.length, name.length, true], "the Tab key selected it whole");
        await clickAt(page, "form1", "name");
        const [start, end] = await selection(page);
        assert.equal(start, end, "a click in the field that has the focus places the caret");
        await page.keyboard.press("Control+A");
        await page.keyboard.type("Своё имя");
        assert.equal(await field(page), "Своё имя");
        await clickAt(page, "form1", "gen");
        await clickAt(page, "form1", "name");
        const generated = await field(page);
        assert.deepEqual(await selection(page), [0, generated.length, generated.length, true], "the click that brought the focus selected it whole");
    });
    await withPage(async ({ page }) => {
        const tap = async (name) => {
            const { x, y } = await placeOf(page, "form1", name);
            await page.touchscreen.tap(x, y);
        };
        for (const name of ["undead", "gen", "name"])
            await tap(name);
        const name = await field(page);
        assert.ok(isNameOf("undead", false, name), `"${name}"`);
        assert.deepEqual(await selection(page), [0, name.length, name.length, true], "the tap selected it whole");
    }, { viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
});

test("the name field shows the keyboard's focus around it, as Tab brings it there", async () => {
    await withPage(async ({ page }) => {
        const box = await input(page, "name").boundingBox();
        const margin = 3;
        const clip = { x: box.x - margin, y: box.y - margin, width: box.width + 2 * margin, height: box.height + 2 * margin };
        // The ring just outside the field, where no caret blinks.
        const ring = async () => {
            const image = readPng(await page.screenshot({ clip }));
            const pixels = [];
            for (let y = 0; y < image.height; ++y)
                for (let x = 0; x < image.width; ++x)
                    if (x < margin || y < margin || x >= image.width - margin || y >= image.height - margin)
                        pixels.push(image.at(x, y));
            return pixels;
        };
        const unfocused = await ring();
        await page.keyboard.press("Tab");
        assert.equal(await focused(page), "name");
        const changed = (await ring()).filter((pixel, i) => pixel !== unfocused[i]).length;
        assert.ok(changed > 0.5 * unfocused.length, `the focus changed ${changed} of ${unfocused.length} pixels around the field`);
        await page.keyboard.press("Shift+Tab");
        assert.deepEqual(await ring(), unfocused, "and the ring goes with the focus");
    });
});

test("before the page's script has run, a race can be chosen and the buttons show that they wait", async () => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await withPage(async ({ page }) => {
        await windowOf(page, "form1").waitFor();
        await clickAt(page, "form1", "nightelfes");
        for (const button of ["gen", "About", "Avtor"])
            assert.ok(await windowOf(page, "form1").locator(`[data-control="${button}"]`).isDisabled(), `${button} is disabled`);
        release();
        // Generate does nothing until the script is there, then names.
        let name = "";
        while (name === "") {
            await clickAt(page, "form1", "gen");
            assert.equal(await warning(page).isVisible(), false, "no warning: a race was chosen");
            name = await field(page);
        }
        assert.ok(isNameOf("night-elves", false, name), `"${name}"`);
    }, {
        waitForWindow: false,
        waitUntil: "commit",
        prepare: (context) => context.route("**/skaldrun-page.js", async (route) => {
            await held;
            await route.continue();
        }),
    });
});

// The engine held back as it compiles, until the page calls releaseEngine().
function holdEngine() {
    const held = new Promise((resolve) => { window.releaseEngine = resolve; });
    for (const name of ["compile", "compileStreaming"]) {
        const compile = WebAssembly[name];
        WebAssembly[name] = (...args) => held.then(() => compile.apply(WebAssembly, args));
    }
}

test("presses made before the engine is there are answered once it comes, and the dialogs open without it", async () => {
    // What is clicked before the engine comes, and what comes then.
    const cases = [
        [[], (page) => warning(page).waitFor().then(() => true)],
        [["orcs", "nicc"], (page) => page.waitForFunction(() => document.querySelector('[data-control="name"]').value !== "")
            .then(() => field(page)).then((name) => isNameOf("horde", true, name))],
    ];
    for (const [clicks, outcome] of cases)
        await withPage(async ({ page }) => {
            await page.waitForFunction(() => document.querySelector('[data-control="gen"]')?.disabled === false);
            await clickAt(page, "form1", "About");
            assert.ok(await windowOf(page, "aboutdialog").isVisible(), "About opens before the engine is there");
            await clickAt(page, "aboutdialog", "Button1");
            for (const control of clicks)
                await clickAt(page, "form1", control);
            await clickAt(page, "form1", "gen");
            assert.deepEqual([await field(page), await warning(page).isVisible()], ["", false], "nothing yet");
            await page.evaluate(() => window.releaseEngine());
            assert.ok(await outcome(page), `after ${clicks.join(", ") || "no race"}`);
        }, { waitForWindow: false, prepare: (context) => context.addInitScript(holdEngine) });
});

test("with scripts off, or an engine that does not load, the page says so in Russian in place of the window, the latter as an alert", async () => {
    const message = (page) => page.locator(".page-message").filter({ visible: true });
    await withPage(async ({ page }) => {
        assert.match(await message(page).innerText(), /JavaScript/);
        assert.equal(await windowOf(page, "form1").isVisible(), false);
    }, { javaScriptEnabled: false, waitForWindow: false });
    await withPage(async ({ page }) => {
        await message(page).waitFor();
        assert.match(await message(page).innerText(), /не загрузился/);
        assert.equal(await windowOf(page, "form1").isVisible(), false);
        // A screen reader says it at once.
        const nodes = await accessibilityTree(page);
        const alert = nodes.find((node) => node.role === "alert");
        assert.deepEqual(alert && textsUnder(nodes, alert), [await message(page).innerText()], "the failure is an alert");
    }, {
        waitForWindow: false,
        quiet: false,
        // A browser that refuses to compile WebAssembly.
        prepare: (context) => context.addInitScript(() => {
            WebAssembly.compile = WebAssembly.compileStreaming = () => Promise.reject(new WebAssembly.CompileError("refused"));
        }),
    });
});

test("the page brings the engine of the built-in races in its script, and nothing of the recipe loader", async () => {
    await withPage(async ({ page, seen }) => {
        const name = await generateByClicks(page, "orcs", true);
        assert.ok(isNameOf("horde", true, name), `"${name}"`);
        assert.deepEqual(seen.requests.filter((url) => url.endsWith(".wasm") || url.includes("recipe")), []);
    });
    // The site holds the loader for the recipe workshop alone.
    assert.deepEqual(siteFiles().filter((file) => file.includes("recipe")), ["skaldrun-recipes.wasm"]);
    // The package's part for recipe books, which the page's script would import for one, is left out of it.
    assert.doesNotMatch(readFileSync(join(site, "skaldrun-page.js"), "utf8"), /recipe_text|RecipeError|skaldrun-recipes/);
});

test("opened straight from disk, the page works with the engine inside it", async () => {
    await withPage(async ({ page, seen }) => {
        const name = await generateByClicks(page, "human", true);
        assert.ok(isNameOf("alliance", true, name), `"${name}"`);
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
        assert.ok(isNameOf("horde", true, name), `tapped a Horde name: "${name}"`);
    }, { viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
});

test("every control has its role and name in the browser's accessibility tree, and the dialogs are modal there", async () => {
    const roles = { Button: "button", GroupBox: "group", RadioButton: "radio", CheckBox: "checkbox", Edit: "textbox" };
    const expected = (design) => design.controls.filter((c) => roles[c.kind]).map((c) => [roles[c.kind], c.accessibleName ?? c.caption]);
    await withPage(async ({ page }) => {
        const has = (nodes, role, name) => nodes.some((node) => node.role === role && node.name === name);
        let nodes = await accessibilityTree(page);
        for (const [role, name] of expected(form1))
            assert.ok(has(nodes, role, name), `${role} "${name}" in ${JSON.stringify(nodes.map((n) => [n.role, n.name]))}`);
        for (const [opener, dialog] of [["About", "aboutdialog"], ["Avtor", "Autors"]]) {
            await clickAt(page, "form1", opener);
            nodes = await accessibilityTree(page);
            const design = Designs.windows[dialog];
            const shown = nodes.find((node) => node.role === "dialog" && node.name === design.caption);
            assert.ok(shown, `dialog "${design.caption}"`);
            assert.equal(shown.modal, true, `${dialog} is modal while the main window is disabled`);
            for (const [role, name] of expected(design))
                assert.ok(has(nodes, role, name), `${role} "${name}" in ${design.caption}`);
            await clickAt(page, dialog, design.controls.find((c) => c.kind === "Button").name);
        }
        await clickAt(page, "form1", "gen");
        nodes = await accessibilityTree(page);
        const alert = nodes.find((node) => node.role === "alertdialog");
        assert.deepEqual([alert?.name, alert?.description, alert?.modal], [Designs.applicationTitle, Designs.warning, true]);
        assert.ok(has(nodes, "button", "OK"));
    });
});

test("a screen reader hears each new name where the focus stays, and reads About as it looks", async () => {
    await withPage(async ({ page }) => {
        for (const race of ["human", "undead"]) {
            const name = await generateByClicks(page, race, true);
            // A polite live region, which speaks what comes into it.
            const nodes = await accessibilityTree(page);
            const live = nodes.filter((node) => node.live === "polite" && node.role === "status");
            assert.equal(live.length, 1, "one polite live region");
            assert.deepEqual(textsUnder(nodes, live[0]), [name]);
            assert.equal(await focused(page), "gen", "the focus stays on Generate");
        }

        await clickAt(page, "form1", "About");
        // What a screen reader reads, in its order, against the texts as
        // they stand on the screen, top to bottom and left to right.
        const nodes = await accessibilityTree(page);
        const read = textsUnder(nodes, nodes.find((node) => node.role === "dialog")).slice(1);
        const seen = await windowOf(page, "aboutdialog").locator(".client [data-control]").evaluateAll((elements) => elements
            .map((element) => ({ text: element.textContent.trim(), box: element.getBoundingClientRect() }))
            .sort((a, b) => a.box.top - b.box.top || a.box.left - b.box.left).map((element) => element.text));
        assert.deepEqual(read, seen);
    });
});

test("the browser finds no fault in the page's form fields", async () => {
    await withPage(async ({ page }) => {
        const cdp = await page.context().newCDPSession(page);
        const issues = [];
        cdp.on("Audits.issueAdded", ({ issue }) => issues.push(issue));
        await cdp.send("Audits.enable");
        for (const [opener, dialog, ok] of [["About", "aboutdialog", "Button1"], ["Avtor", "Autors", "BitBtn1"]]) {
            await clickAt(page, "form1", opener);
            await clickAt(page, dialog, ok);
        }
        await clickAt(page, "form1", "gen");
        await page.keyboard.press("Enter");
        // The issues the browser knew of when asked come first; those of the
        // dialogs shown since, when they were laid out.
        await cdp.send("Audits.disable");
        await cdp.send("Audits.enable");
        assert.deepEqual(issues.map((issue) => issue.details.genericIssueDetails?.errorType ?? issue.code), []);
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

test("on a machine without the designs' faces, the bundled fonts draw every letter a person may type", async () => {
    const letters = (first, last) => Array.from({ length: last.charCodeAt(0) - first.charCodeAt(0) + 1 },
        (_, i) => String.fromCharCode(first.charCodeAt(0) + i)).join("");
    const typed = letters("А", "я") + "Ёё" + letters("A", "Z") + letters("a", "z") + letters("0", "9") + ".,:;!?'\"()[]-+=/%&@#*«»„“”—–…№";
    const bare = await launchWithoutFaces();
    try {
        await withPage(async ({ page }) => {
            // A character the bundled font lacks falls back to the generic
            // face after it, so it comes out as wide as that face draws it.
            const missing = await page.evaluate(async (text) => {
                const context = document.createElement("canvas").getContext("2d");
                const lacking = [];
                for (const face of ["Arial", "Times New Roman"])
                    for (const weight of [400, 700]) {
                        await document.fonts.load(`${weight} 13px "${face}"`, text);
                        for (const character of text) {
                            const widths = ["monospace", "serif", "sans-serif"].map((generic) => {
                                context.font = `${weight} 13px "${face}", ${generic}`;
                                return context.measureText(character).width;
                            });
                            if (new Set(widths).size > 1)
                                lacking.push(`${face} ${weight}: ${character}`);
                        }
                    }
                return lacking;
            }, typed);
            assert.deepEqual(missing, []);
        }, { onBrowser: bare });
    } finally {
        await bare.close();
    }
});

test("once loaded the page works offline, asks no other origin, runs no inline script and keeps nothing but its own files", async () => {
    await withPage(async ({ page, context, seen }) => {
        await page.evaluate(() => navigator.serviceWorker.ready);
        await context.setOffline(true);
        await clickAt(page, "form1", "gen");
        await page.keyboard.press("Enter");
        for (const [opener, dialog, ok] of [["About", "aboutdialog", "Button1"], ["Avtor", "Autors", "BitBtn1"]]) {
            await clickAt(page, "form1", opener);
            await clickAt(page, dialog, ok);
        }
        const name = await generateByClicks(page, "nightelfes", false);
        assert.ok(isNameOf("night-elves", false, name), `offline: "${name}"`);
        assert.deepEqual(seen.failed, [], "nothing failed to load");
        assert.ok(seen.requests.every((url) => url.startsWith(`${served.origin}/`)), `only the site itself: ${seen.requests}`);
        assert.deepEqual(await page.evaluate(() => window.violations), [], "the page itself keeps to its policy");

        const kept = await page.evaluate(async () => [document.cookie, localStorage.length, sessionStorage.length,
            (await indexedDB.databases()).length]);
        assert.deepEqual(kept, ["", 0, 0, 0], "no cookie or storage");
        assert.deepEqual(await context.cookies(), []);
        // One cache, the service worker's copy of the site's own files, but
        // the build's name, which only the network tells, and the recipe
        // workshop's, which its own first visit keeps.
        const cached = await page.evaluate(async () => Promise.all((await caches.keys()).map(async (name) =>
            [name, (await (await caches.open(name)).keys()).map((request) => request.url).sort()])));
        const files = siteFiles().filter((file) => file !== "skaldrun-build.txt" && !isWorkshopFile(file))
            .map((file) => `${served.origin}/${file}`);
        assert.deepEqual(cached.map(([name]) => name.replace(/[0-9a-f]{16}/, "…")), ["skaldrun-…-page"]);
        assert.deepEqual(cached[0][1], [`${served.origin}/`, ...files].sort());

        assert.deepEqual(seen.console.filter((line) => /^(error|warning):/.test(line)), [], "the page logged no error or warning");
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
            // The policy is in the page and in the server's header: each refuses.
            return [window.inlineRan ?? false, fetched, [...new Set(window.violations)].sort()];
        });
        assert.deepEqual(refused, [false, false, ["connect-src", "script-src-elem"]]);
    }, { quiet: false });
});
