// What the page's tests share: the built site served on this machine, a
// headless Chromium, a fresh page for each case with what it asked for and
// logged recorded, the design's places to click, and whether a text is a
// name of a race. The environment names the site (SKALDRUN_SITE), the
// designs it was built from (SKALDRUN_DESIGNS) and web_name_check.wasm
// (SKALDRUN_NAME_CHECK).
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before } from "node:test";
import { pathToFileURL } from "node:url";

import { launch, placeOf as designPlace, serve } from "./Browser.mjs";

export const site = process.env.SKALDRUN_SITE;
export const { Designs } = await import(pathToFileURL(process.env.SKALDRUN_DESIGNS));
export const form1 = Designs.windows.form1;
// Each radio button of the main window and the id of the race it chooses.
export const races = form1.controls.filter((control) => control.race !== null).map((control) => [control.name, control.race]);

const checker = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(process.env.SKALDRUN_NAME_CHECK))).exports;
checker._initialize();

function put(buffer, text) {
    const bytes = new TextEncoder().encode(text);
    new Uint8Array(checker.memory.buffer, buffer, bytes.length).set(bytes);
    return bytes.length;
}

// Whether a text is a name the engine can make for the race of that id.
export function isNameOf(race, nickname, name) {
    return checker.is_name_of(put(checker.race_buffer(), race), nickname ? 1 : 0, put(checker.text_buffer(), name)) === 1;
}

export const served = {};

// The site served and a browser launched for the tests of one file.
export function useSiteAndBrowser() {
    before(async () => {
        served.server = await serve(site);
        served.origin = `http://127.0.0.1:${served.server.address().port}`;
        served.browser = await launch();
    });
    after(async () => {
        await served.browser?.close();
        served.server?.close();
    });
}

// A fresh page in a context of its own, with what it asked for, what failed
// and what it logged recorded; nothing may be thrown in it, and unless it is
// not meant to be quiet, nothing logged as an error or a warning.
// prepare(context) comes before the page is opened.
export async function withPage(body, {
    url = `${served.origin}/`, onBrowser = served.browser, waitForWindow = true, waitUntil = "load", quiet = true, prepare,
    ...contextOptions
} = {}) {
    const context = await onBrowser.newContext({ viewport: { width: 800, height: 600 }, ...contextOptions });
    await prepare?.(context);
    await context.addInitScript(() => {
        window.violations = [];
        addEventListener("securitypolicyviolation", (event) => window.violations.push(event.effectiveDirective));
    });
    const page = await context.newPage();
    const seen = { requests: [], failed: [], errors: [], console: [] };
    page.on("request", (request) => seen.requests.push(request.url()));
    page.on("requestfailed", (request) => seen.failed.push(request.url()));
    page.on("pageerror", (error) => seen.errors.push(error.message));
    page.on("console", (message) => seen.console.push(`${message.type()}: ${message.text()}`));
    try {
        await page.goto(url, { waitUntil });
        if (waitForWindow)
            await ready(page);
        const result = await body({ page, context, seen });
        assert.deepEqual(seen.errors, [], "the page threw nothing");
        if (quiet)
            assert.deepEqual(seen.console.filter((line) => /^(error|warning):/.test(line)), [], "the page logged no error or warning");
        return result;
    } finally {
        await context.close();
    }
}

// Until the main window works: its script has given the focus to Generate.
export function ready(page) {
    return page.waitForFunction(() => document.activeElement?.dataset.control === "gen");
}

export const placeOf = (page, windowName, controlName) => designPlace(page, Designs, windowName, controlName);

export async function clickAt(page, windowName, controlName) {
    const { x, y } = await placeOf(page, windowName, controlName);
    await page.mouse.click(x, y);
}

export const input = (page, name) => page.locator(`[data-control="${name}"] input, input[data-control="${name}"]`);
export const field = (page) => input(page, "name").inputValue();
export const windowOf = (page, name) => page.locator(`[data-design="${name}"]`);
export const isDisabled = (page) => windowOf(page, "form1").evaluate((window) => window.inert);
export const warning = (page) => page.locator('[role="alertdialog"]');
export const focused = (page) => page.evaluate(() => document.activeElement.closest("[data-control]")?.dataset.control ?? null);

export async function generateByClicks(page, radio, nickname) {
    await clickAt(page, "form1", radio);
    if ((await input(page, "nicc").isChecked()) !== nickname)
        await clickAt(page, "form1", "nicc");
    await clickAt(page, "form1", "gen");
    return field(page);
}

// The accessibility tree as a screen reader gets it, less what it ignores.
export async function accessibilityTree(page) {
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    await cdp.detach();
    const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
    return nodes.filter((node) => !node.ignored).map((node) => ({
        id: node.nodeId, children: node.childIds ?? [], role: node.role?.value, name: node.name?.value,
        description: node.description?.value, modal: property(node, "modal") ?? false, live: property(node, "live"),
        disabled: property(node, "disabled") ?? false,
    }));
}

// The texts under a node of the tree, in the order a screen reader reads them.
export function textsUnder(nodes, node) {
    const byId = new Map(nodes.map((each) => [each.id, each]));
    const texts = [];
    const visit = (current) => {
        if (current.role === "StaticText")
            texts.push(current.name.trim());
        for (const id of current.children)
            if (byId.has(id))
                visit(byId.get(id));
    };
    visit(node);
    return texts;
}
