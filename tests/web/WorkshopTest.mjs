// The recipe workshop as a person meets it, in headless Chromium with real
// key and mouse events: a book typed in gives the command line's names, a
// refused one the command line's message at its place, links, the draft
// online and offline, and the clipboard.
// Usage: node --test WorkshopTest.mjs, with the environment PageTesting.mjs
// names, SKALDRUN_REFUSED_RECIPES and SKALDRUN_RECIPE_ANSWER.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { isWorkshopFile } from "../../windows/web/workshop/BuildWorkshop.mjs";
import { accessibilityTree, served, site, useSiteAndBrowser, withPage } from "./PageTesting.mjs";

useSiteAndBrowser();

const sourceDir = fileURLToPath(new URL("../../", import.meta.url));
const dwarves = readFileSync(join(sourceDir, "docs/examples/dwarves.toml"), "utf8");
const clipboard = { permissions: ["clipboard-read", "clipboard-write"] };

// The names the command line's own test pins for one line of its arguments.
function pinnedNames(argumentLine) {
    const block = readFileSync(join(sourceDir, "tests/cli/book-names.txt"), "utf8").split("\n\n")
        .find((each) => each.startsWith(`${argumentLine}\n`));
    assert.ok(block, `book-names.txt pins ${argumentLine}`);
    return block.trimEnd().split("\n").slice(1);
}

// A page opened on the workshop, whose window is its own.
const atWorkshop = () => ({ url: `${served.origin}/workshop.html`, waitForWindow: false });
const editor = (page) => page.getByRole("textbox", { name: "Книга рас" });
const namesShown = (page) => page.locator("#names button.name").allTextContents();
const column = (page, heading) => page.getByRole("list", { name: "Имена" }).getByRole("list", { name: heading }).getByRole("button")
    .allTextContents();
const errorShown = (page) => page.locator("#book-error-text").textContent();
const editorText = (page) => page.locator(".cm-content .cm-line").evaluateAll((lines) => lines.map((line) => line.textContent).join("\n"));

// Until a condition on the page holds, polled as the page changes.
async function until(page, what, condition) {
    for (const started = Date.now(); !(await condition());) {
        assert.ok(Date.now() - started < 10000, `waited too long for ${what}`);
        await page.waitForTimeout(20);
    }
}

// A whole new text, pasted from the clipboard over the editor's.
async function paste(page, text) {
    await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
    await editor(page).click();
    await page.keyboard.press("Control+A");
    await page.keyboard.press("Control+V");
}

// Typed key by key: after each line break, what the editor indents by
// itself is selected, so the next line's own spaces replace it.
async function typeIn(page, text) {
    const lines = text.split("\n");
    for (const [index, line] of lines.entries()) {
        await page.keyboard.type(line);
        if (index < lines.length - 1) {
            await page.keyboard.press("Enter");
            await page.keyboard.press("Shift+Home");
        }
    }
}

async function setNames(page, { nickname, count, seed }) {
    await page.getByLabel("Добавить прозвище").setChecked(nickname);
    await page.getByLabel("Сколько имён").fill(String(count));
    await page.getByLabel("Зерно").fill(String(seed));
}

test("dwarves.toml typed in gives the command line's names for a seed, and the command that prints them", async () => {
    await withPage(async ({ page }) => {
        await page.getByRole("link", { name: "Свои расы…" }).click();
        await until(page, "the example's names", async () => (await namesShown(page)).length === 10);
        await page.getByRole("button", { name: "Очистить" }).click();
        await editor(page).click();
        await typeIn(page, dwarves);
        assert.equal(await editorText(page), dwarves);
        await setNames(page, { nickname: true, count: 8, seed: 7 });
        const command = "skaldrun-names --recipes races.toml --race dwarves --nickname --count 8 --seed 7";
        await until(page, "the command", async () => (await page.locator("#command").textContent()) === command);
        // The names of the female entries take the female nicknames, and stand apart.
        const pinned = pinnedNames("--recipes docs/examples/dwarves.toml --race dwarves --nickname --count 8 --seed 7");
        const femaleNicknames = JSON.parse(/^female = (\[.*\])$/m.exec(dwarves)[1]);
        const isFemale = (name) => femaleNicknames.some((nickname) => name.endsWith(nickname));
        assert.ok(pinned.some(isFemale) && !pinned.every(isFemale));
        assert.deepEqual(await column(page, "Мужские"), pinned.filter((name) => !isFemale(name)));
        assert.deepEqual(await column(page, "Женские"), pinned.filter(isFemale));
        assert.deepEqual(await page.evaluate(() => window.violations), [], "the editor keeps to the page's policy");

        await page.getByRole("link", { name: "К генератору" }).click();
        await page.waitForFunction(() => document.activeElement?.dataset.control === "gen");
    });
});

test("the race chosen stays chosen through edits while its id is in the book", async () => {
    await withPage(async ({ page }) => {
        await page.getByRole("button", { name: "Встроенные расы" }).click();
        const race = page.getByLabel("Раса");
        await until(page, "the built-in races", async () => (await race.locator("option").count()) === 4);
        await race.selectOption({ label: "Орда" });
        const builtIn = readFileSync(join(sourceDir, "generation/races.toml"), "utf8");
        for (const [book, chosen] of [[`# Орда, переименованная\n${builtIn.replace('caption = "Орда"', 'caption = "Орки"')}`, "horde"],
            [builtIn.replace('id = "horde"', 'id = "orcs"'), "alliance"]]) {
            await paste(page, book);
            await until(page, `the race chosen: ${chosen}`, async () => (await page.locator("#command").textContent()).includes(`--race ${chosen} `));
            assert.equal(await race.inputValue(), chosen);
        }
    }, { ...atWorkshop(), ...clipboard });
});

// The refused texts of the loader's table, and its answer to each, as the
// command line gives it.
function refusedRecipes(...whys) {
    const table = JSON.parse(execFileSync(process.env.SKALDRUN_REFUSED_RECIPES, { encoding: "utf8", maxBuffer: 1 << 26 }));
    return whys.map((why) => {
        const refused = table.find((each) => each.why === why);
        assert.ok(refused, why);
        return { ...refused, text: Buffer.from(refused.text, "base64").toString("utf8") };
    });
}

// The line and column, from 1, in characters, where an element of the
// editor's text begins.
const placeIn = (locator) => locator.evaluate((mark) => {
    const line = mark.closest(".cm-line");
    const before = document.createRange();
    before.setStart(line, 0);
    before.setEnd(mark, 0);
    return [[...line.parentElement.children].indexOf(line) + 1, [...before.toString()].length + 1];
});

test("a refused book: the command line's message, its place marked in the editor, and the last names kept", async () => {
    await withPage(async ({ page }) => {
        await page.getByRole("button", { name: "Пустая книга" }).click();
        await until(page, "the empty book's names", async () => (await page.locator("#command").textContent()).includes("--race my-race"));
        const names = await namesShown(page);
        for (const { why, text, line, column, message } of refusedRecipes("a caption without its quotes",
            "a female mark that is a string", "no id", "an id twice")) {
            await paste(page, text);
            await until(page, why, async () => (await errorShown(page)) === `races.toml:${line}:${column}: ${message}`);
            const underline = page.locator(".cm-lintRange-error");
            assert.deepEqual(await placeIn(underline.first()), [line, column], `${why}: the underline`);
            const lineBox = await page.locator(".cm-content .cm-line").nth(line - 1).boundingBox();
            const marker = await page.locator(".cm-gutter-lint .cm-lint-marker-error").boundingBox();
            assert.ok(marker.y >= lineBox.y - 1 && marker.y + marker.height <= lineBox.y + lineBox.height + 1, `${why}: the gutter's mark`);
            assert.deepEqual(await namesShown(page), names, `${why}: the last good names stay`);
            assert.ok(await page.getByText("В книге ошибка: это имена последней исправной книги.").isVisible());
        }
        // The cursor goes to the place: what is typed next stands there.
        await page.getByRole("button", { name: "К месту ошибки" }).click();
        await page.keyboard.type("Ж");
        const { line, column } = refusedRecipes("an id twice")[0];
        assert.equal([...(await editorText(page)).split("\n")[line - 1]][column - 1], "Ж");
    }, { ...atWorkshop(), ...clipboard });
});

test("a link carries the book; the draft survives a reload, and a shared book leaves it for «Вернуть мой черновик»", async () => {
    await withPage(async ({ page }) => {
        await until(page, "the example's names", async () => (await namesShown(page)).length === 10);
        const shared = dwarves.replace('caption = "Гномы"', 'caption = "Гномы холмов"');
        await paste(page, shared);
        await page.getByRole("button", { name: "Ссылка" }).click();
        await until(page, "the link", async () => (await page.getByRole("status").textContent()).startsWith("Ссылка"));
        const link = await page.evaluate(() => navigator.clipboard.readText());
        assert.match(link, new RegExp(`^${served.origin}/workshop\\.html#book=[A-Za-z0-9_-]+$`));
        assert.equal(page.url(), link, "the address holds the book");

        await page.reload();
        await until(page, "the draft", async () => (await editorText(page)) === shared);
        assert.ok(await page.getByRole("button", { name: "Вернуть мой черновик" }).isHidden(), "the draft is the link's book");
        const draft = `${shared}\n# мой черновик\n`;
        await paste(page, draft);
        await until(page, "an edit taking the stale book out of the address", () => page.url() === `${served.origin}/workshop.html`);

        await page.goto(link);
        await until(page, "the shared book", async () => (await editorText(page)) === shared);
        await page.reload();
        await until(page, "the shared book again", async () => (await editorText(page)) === shared);
        await page.getByRole("button", { name: "Вернуть мой черновик" }).click();
        await until(page, "the draft", async () => (await editorText(page)) === draft);
        await until(page, "the address of the draft", () => page.url() === `${served.origin}/workshop.html`);

        // Syllables that no compression shortens much.
        const letters = "абвгдежзиклмнопрстуфхцчшщэюя";
        let random = 1;
        const syllable = () => Array.from({ length: 3 }, () => letters[(random = (random * 48271) % 2147483647) % letters.length]).join("");
        await paste(page, `[[race]]\nid = "many"\ncaption = "Многие"\nslots = [[${Array.from({ length: 4000 }, () => `"${syllable()}"`).join(", ")}]]\n`);
        await page.getByRole("button", { name: "Ссылка" }).click();
        await until(page, "the answer", async () => (await page.getByRole("status").textContent()).startsWith("Книга слишком велика для ссылки"));
        assert.equal(await page.evaluate(() => document.activeElement.textContent), "Сохранить", "the file is offered instead");
        assert.equal(page.url(), `${served.origin}/workshop.html`);
    }, { ...atWorkshop(), ...clipboard });
});

test("a file in cp1251, opened, is refused as the command line refuses it, and saved as UTF-8", async () => {
    const folder = mkdtempSync(join(tmpdir(), "skaldrun-cp1251-"));
    try {
        await withPage(async ({ page }) => {
            const name = "dwarves-cp1251.toml";
            writeFileSync(join(folder, name), execFileSync("iconv", ["-f", "UTF-8", "-t", "CP1251"], { input: dwarves }));
            const answer = execFileSync(process.env.SKALDRUN_RECIPE_ANSWER, [name], { cwd: folder, encoding: "utf8" }).trimEnd();
            assert.match(answer, /^dwarves-cp1251\.toml:7:12: файл не в кодировке UTF-8 \(байт 0xC3\)/);
            const chooser = page.waitForEvent("filechooser");
            await page.getByRole("button", { name: "Открыть…" }).click();
            await (await chooser).setFiles(join(folder, name));
            await until(page, "the refusal", async () => (await errorShown(page)) === answer);

            const download = page.waitForEvent("download");
            await page.getByRole("button", { name: "Сохранить" }).click();
            const saved = await download;
            assert.equal(saved.suggestedFilename(), name);
            assert.equal(readFileSync(await saved.path(), "utf8"), await editorText(page));
        }, atWorkshop());
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
});

test("«Копировать все» puts the names on the clipboard as the command line prints them", async () => {
    await withPage(async ({ page }) => {
        await page.getByRole("button", { name: "Пример: гномы" }).click();
        await setNames(page, { nickname: true, count: 8, seed: 7 });
        const pinned = pinnedNames("--recipes docs/examples/dwarves.toml --race dwarves --nickname --count 8 --seed 7");
        await until(page, "the seed's names", async () => (await namesShown(page)).sort().join() === [...pinned].sort().join());
        await page.getByRole("button", { name: "Копировать все" }).click();
        await until(page, "the copy", async () => (await page.getByRole("status").textContent()).startsWith("Скопированы"));
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), pinned.map((name) => `${name}\n`).join(""));
        await page.getByRole("button", { name: pinned[2] }).click();
        await until(page, "the copy", async () => (await page.getByRole("status").textContent()) === `Скопировано: ${pinned[2]}`);
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), pinned[2]);

        // The next names of the same seed, and the command that prints them.
        await page.getByRole("button", { name: "Ещё" }).click();
        assert.equal(await page.locator("#command").textContent(),
            "skaldrun-names --recipes dwarves.toml --race dwarves --nickname --count 16 --seed 7 | tail -n 8");
        assert.notDeepEqual((await namesShown(page)).sort(), [...pinned].sort());
    }, { ...atWorkshop(), ...clipboard });
});

// Each set of files the offline copy holds, with its files' addresses.
const offlineSets = (page) => page.evaluate(async () => Object.fromEntries(await Promise.all((await caches.keys()).map(async (name) =>
    [name.slice(name.lastIndexOf("-") + 1), (await (await caches.open(name)).keys()).map((request) => request.url).sort()]))));

test("the workshop joins the offline copy on its own first visit, not the main page's, and the draft comes back offline", async () => {
    await withPage(async ({ page, context }) => {
        await page.evaluate(() => navigator.serviceWorker.ready);
        assert.deepEqual(Object.keys(await offlineSets(page)), ["page"]);
        await page.getByRole("link", { name: "Свои расы…" }).click();
        await until(page, "the workshop's files kept", async () => "workshop" in (await offlineSets(page)));
        const files = readdirSync(site, { recursive: true, withFileTypes: true }).filter((entry) => entry.isFile())
            .map((entry) => relative(site, join(entry.parentPath ?? entry.path, entry.name))).filter(isWorkshopFile);
        assert.deepEqual((await offlineSets(page)).workshop, files.map((file) => `${served.origin}/${file}`).sort());

        const draft = dwarves.replace('id = "dwarves"', 'id = "hill-dwarves"');
        await paste(page, draft);
        await until(page, "the draft's names", async () => (await page.locator("#command").textContent()).includes("--race hill-dwarves"));
        await context.setOffline(true);
        await page.reload();
        await until(page, "the draft, offline", async () => (await editorText(page)) === draft);
        await until(page, "its names, offline", async () => (await namesShown(page)).length === 10
            && (await page.locator("#command").textContent()).includes("--race hill-dwarves"));
    }, clipboard);
});

test("on a phone's 360 px the editor stands above the names, nothing is wider than the screen, every control has its name, and the keyboard leaves the editor", async () => {
    await withPage(async ({ page }) => {
        await until(page, "the example's names", async () => (await namesShown(page)).length === 10);
        const book = await page.locator(".book").boundingBox();
        const names = await page.locator(".names").boundingBox();
        assert.ok(book.y + book.height <= names.y, "the editor first");
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth));
        const controls = (await accessibilityTree(page)).filter((node) =>
            ["button", "textbox", "combobox", "checkbox", "spinbutton", "link", "list"].includes(node.role));
        assert.deepEqual(controls.filter((node) => !node.name), [], "no control without a name");
        assert.ok(controls.some((node) => node.role === "textbox" && node.name === "Книга рас"));
        assert.ok(controls.some((node) => node.role === "list" && node.name === "Имена"));

        // Tab indents in the editor; Esc, then Tab, leaves it.
        await editor(page).click();
        const inEditor = () => page.evaluate(() => document.activeElement.closest(".cm-editor") !== null);
        await page.keyboard.press("Tab");
        assert.ok(await inEditor(), "Tab stays");
        await page.keyboard.press("Escape");
        await page.keyboard.press("Tab");
        assert.ok(!(await inEditor()), "Esc, then Tab, leaves");
    }, { ...atWorkshop(), viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true });
});
