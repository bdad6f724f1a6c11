// The page at the sizes people meet it at, in headless Chromium: the warning
// box placed as the desktop places it, the main window whole on every screen
// from 280 × 280 CSS pixels up and in reach below that, no window scrolling
// inside itself, the dialogs beside the main window, every caption inside
// its control when the browser enlarges small text, and every edge visible
// in the system's high-contrast colours.
// Usage: node --test LayoutTest.mjs, with the environment PageTesting.mjs names.
import assert from "node:assert/strict";
import { test } from "node:test";

import { Margin } from "../../windows/web/PageScale.js";
import { launchWithProfile } from "./Browser.mjs";
import { readPng } from "./Png.mjs";
import { clickAt, Designs, field, focused, form1, ready, served, useSiteAndBrowser, warning, windowOf, withPage } from "./PageTesting.mjs";

useSiteAndBrowser();

// Width, height and device pixels a CSS pixel: a laptop, a phone held
// sideways or 200 % zoom, the smallest screen, a 1366 × 768 laptop at 200 %,
// a phone upright, other screens both ways, and a tablet upright.
const screens = [[800, 600, 1], [740, 300, 1], [280, 280, 1], [683, 384, 2], [360, 640, 3], [280, 400, 1], [400, 280, 1],
    [300, 740, 1], [1366, 768, 1], [412, 915, 2.6], [820, 1180, 2]];
const asOptions = ([width, height, scale]) => ({ viewport: { width, height }, deviceScaleFactor: scale, isMobile: scale > 2, hasTouch: scale > 2 });
const named = ([width, height, scale]) => `${width}×${height} at ${scale}×`;

// The design's tab stops of the main window, a radio group being one.
const stops = form1.tabSequence.map((index) => form1.controls[index])
    .filter((control, at, all) => ["Button", "CheckBox", "Edit"].includes(control.kind)
        || (control.kind === "RadioButton" && all.findIndex((other) => other.kind === "RadioButton") === at))
    .map((control) => control.name);

const boxOf = (locator) => locator.evaluate((element) => {
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
});
const viewportOf = (page) => page.evaluate(() => ({ width: document.documentElement.clientWidth, height: document.documentElement.clientHeight }));
const inside = (box, viewport) => box.left >= -0.5 && box.top >= -0.5 && box.right <= viewport.width + 0.5 && box.bottom <= viewport.height + 0.5;

// Every element of the page that has scrolled, or has more than it shows
// and could scroll to it: none may, but the field's own text.
const scrolled = (page) => page.evaluate(() => [...document.querySelectorAll(".desktop *")]
    .filter((element) => {
        if (element instanceof HTMLInputElement || !element.checkVisibility())
            return false;
        const { overflowX, overflowY } = getComputedStyle(element);
        const scrolls = (overflow) => ["auto", "scroll", "hidden"].includes(overflow);
        return element.scrollLeft !== 0 || element.scrollTop !== 0
            || (scrolls(overflowX) && element.scrollWidth > element.clientWidth + 1)
            || (scrolls(overflowY) && element.scrollHeight > element.clientHeight + 1);
    })
    .map((element) => element.dataset.control ?? element.dataset.design ?? element.className));

test("the warning box is centred, whole, as wide as the designs make it, with the dialogs' close box, at every size", async () => {
    for (const screen of screens)
        await withPage(async ({ page }) => {
            await clickAt(page, "form1", "About");
            const dialogCloseBox = await boxOf(windowOf(page, "aboutdialog").locator(".close-box"));
            await clickAt(page, "aboutdialog", "Button1");

            await clickAt(page, "form1", "gen");
            await warning(page).waitFor();
            const viewport = await viewportOf(page);
            const box = await boxOf(warning(page));
            assert.ok(inside(box, viewport), `${named(screen)}: the box is whole on the screen`);
            assert.ok(Math.abs(box.left + box.width / 2 - viewport.width / 2) <= 1 && Math.abs(box.top + box.height / 2 - viewport.height / 2) <= 1,
                `${named(screen)}: the box is centred: ${JSON.stringify(box)} on ${JSON.stringify(viewport)}`);
            const closeBox = await boxOf(warning(page).locator(".close-box"));
            assert.deepEqual([closeBox.width, closeBox.height], [dialogCloseBox.width, dialogCloseBox.height], `${named(screen)}: the close box`);
            // Room for the caption in the title's font beside the frame's icon
            // and three buttons, as on the desktop.
            const needed = await warning(page).locator(".caption").evaluate((caption, { boxes, padding }) => {
                const range = document.createRange();
                range.selectNodeContents(caption);
                const text = range.getBoundingClientRect();
                const zoom = Number(getComputedStyle(document.querySelector(".desktop")).zoom);
                return text.width + boxes * (text.height + padding * zoom);
            }, Designs.titleBar);
            assert.ok(box.width >= needed, `${named(screen)}: the box is ${box.width} px wide, the caption needs ${needed}`);
            assert.deepEqual(await scrolled(page), [], `${named(screen)}: nothing in the box scrolls`);
            for (let i = 0; i < 3; ++i) {
                await page.keyboard.press("Tab");
                assert.equal(await page.evaluate(() => document.activeElement.textContent), "OK", `${named(screen)}: OK is the box's one stop`);
            }
        }, asOptions(screen));
});

test("the main window fits every screen from 280 × 280 up and no control is out of reach", async () => {
    for (const screen of screens)
        await withPage(async ({ page }) => {
            const viewport = await viewportOf(page);
            const main = windowOf(page, "form1");
            assert.ok(inside(await boxOf(main), viewport), `${named(screen)}: the main window is whole`);
            assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth
                && document.documentElement.scrollHeight <= document.documentElement.clientHeight), `${named(screen)}: nothing to scroll to`);
            for (const stop of stops) {
                assert.equal(await focused(page), stop);
                const control = page.locator(`[data-design="form1"] [data-control="${stop}"]`);
                assert.ok(inside(await boxOf(control), viewport), `${named(screen)}: ${stop} is on the screen`);
                assert.ok(inside(await boxOf(main.locator(".caption-bar")), viewport), `${named(screen)}: the caption bar is on the screen at ${stop}`);
                assert.deepEqual(await scrolled(page), [], `${named(screen)}: nothing scrolled at ${stop}`);
                await page.keyboard.press("Tab");
            }
            for (const [opener, dialog, ok] of [["About", "aboutdialog", "Button1"], ["Avtor", "Autors", "BitBtn1"]]) {
                await clickAt(page, "form1", opener);
                const box = await boxOf(windowOf(page, dialog));
                assert.ok(inside(box, viewport), `${named(screen)}: ${dialog} is whole`);
                assert.deepEqual(await scrolled(page), [], `${named(screen)}: nothing scrolls in ${dialog}`);
                // Upright, the dialog opens beneath the main window rather
                // than over it, where there is room for it there.
                const mainBox = await boxOf(main);
                const gap = Margin * mainBox.width / form1.outer.width;
                if (viewport.height > viewport.width && mainBox.bottom + gap + box.height <= viewport.height)
                    assert.ok(box.top >= mainBox.bottom, `${named(screen)}: ${dialog} opens beneath the main window`);
                await clickAt(page, dialog, ok);
            }
        }, asOptions(screen));
});

test("on a screen smaller than that, the page scrolls to every control", async () => {
    for (const screen of [[200, 200, 1], [260, 150, 1]])
        await withPage(async ({ page }) => {
            const viewport = await viewportOf(page);
            assert.ok(await page.evaluate(() => document.documentElement.scrollWidth > document.documentElement.clientWidth
                || document.documentElement.scrollHeight > document.documentElement.clientHeight), `${named(screen)}: the page scrolls`);
            for (const stop of stops) {
                const control = page.locator(`[data-design="form1"] [data-control="${stop}"]`);
                assert.ok(inside(await boxOf(control), viewport), `${named(screen)}: the focus on ${stop} brought it into sight`);
                assert.deepEqual(await scrolled(page), [], `${named(screen)}: only the page scrolled`);
                await page.keyboard.press("Tab");
            }
            await page.mouse.move(viewport.width / 2, viewport.height / 2);
            await page.mouse.wheel(0, -1000);
            await page.waitForFunction(() => scrollY === 0);
            assert.ok(inside(await boxOf(windowOf(page, "form1").locator(".caption-bar")), { width: Infinity, height: viewport.height })
                && (await boxOf(windowOf(page, "form1").locator(".caption-bar"))).top >= 0, `${named(screen)}: the wheel brings the caption bar back`);
        }, asOptions(screen));
});

// Every text of a window that is not inside its control, and every control
// not inside its window, by more than the pixel and a half that rounding a
// line's height and place may take.
const textsOutside = (window) => window.evaluate((element) => {
    const within = (inner, outer) => inner.left >= outer.left - 1.5 && inner.right <= outer.right + 1.5
        && inner.top >= outer.top - 1.5 && inner.bottom <= outer.bottom + 1.5;
    const faults = [];
    for (const control of element.querySelectorAll("[data-control], .caption, .client p, .client > button")) {
        const range = document.createRange();
        range.selectNodeContents(control);
        const text = range.getBoundingClientRect();
        const name = control.dataset.control ?? control.className ?? control.tagName;
        if (text.width > 0 && !within(text, control.getBoundingClientRect()))
            faults.push(`${name}: its text runs out of it`);
        if (!within(control.getBoundingClientRect(), element.getBoundingClientRect()))
            faults.push(`${name}: out of the window`);
    }
    return faults;
});

test("with a minimum font size set in the browser, the windows grow with the text and keep every caption inside", async () => {
    // A screen that the windows grown for 24 px still fit.
    for (const minimum of [18, 24]) {
        const context = await launchWithProfile({ viewport: { width: 1024, height: 768 } },
            { webkit: { webprefs: { minimum_font_size: minimum } } });
        try {
            const page = context.pages()[0] ?? await context.newPage();
            await page.goto(`${served.origin}/`);
            await ready(page);
            assert.deepEqual(await textsOutside(windowOf(page, "form1")), [], `at ${minimum} px, the main window`);
            for (const [opener, dialog, ok] of [["About", "aboutdialog", "Button1"], ["Avtor", "Autors", "BitBtn1"]]) {
                await clickAt(page, "form1", opener);
                assert.deepEqual(await textsOutside(windowOf(page, dialog)), [], `at ${minimum} px, ${dialog}`);
                await clickAt(page, dialog, ok);
            }
            await clickAt(page, "form1", "gen");
            assert.deepEqual(await textsOutside(warning(page)), [], `at ${minimum} px, the warning`);
            await page.keyboard.press("Enter");
            // The longest names there are: the Night Elves' with a nickname.
            await clickAt(page, "form1", "nightelfes");
            await clickAt(page, "form1", "nicc");
            for (let i = 0; i < 30; ++i) {
                await clickAt(page, "form1", "gen");
                const edit = page.locator('[data-control="name"]');
                assert.ok(await edit.evaluate((element) => element.scrollWidth <= element.clientWidth),
                    `at ${minimum} px, "${await field(page)}" is whole in the field`);
            }
        } finally {
            await context.close();
        }
    }
});

test("in high contrast every control and window keeps a visible edge", async () => {
    // An edge shows where the line of pixels along a side differs from what
    // lies just outside it.
    const edgeShows = (image, box, sides = ["left", "right", "top", "bottom"]) => sides.every((side) => {
        const along = side === "left" || side === "right";
        const [from, to] = along ? [box.top + 4, box.bottom - 4] : [box.left + 4, box.right - 4];
        let differing = 0;
        let all = 0;
        for (let at = from; at < to; at += 2, ++all) {
            const [edge, outside] = {
                left: [[box.left, at], [box.left - 2, at]],
                right: [[box.right - 1, at], [box.right + 1, at]],
                top: [[at, box.top], [at, box.top - 2]],
                bottom: [[at, box.bottom - 1], [at, box.bottom + 1]],
            }[side];
            differing += image.at(...edge) !== image.at(...outside) ? 1 : 0;
        }
        return differing >= 0.9 * all;
    });
    await withPage(async ({ page }) => {
        const control = (name) => boxOf(page.locator(`[data-design="form1"] [data-control="${name}"]`));
        const checks = [["the main window", await boxOf(windowOf(page, "form1"))],
            ...await Promise.all(["Avtor", "About", "gen", "name"].map(async (name) => [name, await control(name)])),
            ["GroupBox1", await control("GroupBox1"), ["left", "right", "bottom"]]];
        const image = readPng(await page.screenshot());
        for (const [name, box, sides] of checks)
            assert.ok(edgeShows(image, box, sides), `${name} shows its edge`);

        await clickAt(page, "form1", "About");
        const about = await boxOf(windowOf(page, "aboutdialog"));
        const button = await boxOf(page.locator('[data-design="aboutdialog"] [data-control="Button1"]'));
        const shown = readPng(await page.screenshot());
        // The right and bottom edges lie over the main window.
        assert.ok(edgeShows(shown, about, ["right", "bottom"]), "About shows its edge over the main window");
        assert.ok(edgeShows(shown, button), "About's button shows its edge");
    }, { forcedColors: "active" });
});
