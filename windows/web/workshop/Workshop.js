// The recipe workshop: a book of races written, checked as it is typed by
// the engine's own loader, and tried at once, many names at a time. What is
// typed is kept in localStorage (Draft.js); a book travels in a link
// (BookLink.js).
import { NameGenerator } from "skaldrun";

import { keepSetOffline, WorkshopSet } from "../KeepOffline.js";
import { bookLinter } from "./BookCheck.js";
import { createBookEditor, putCursor, replaceText } from "./BookEditor.js";
import { addressWithBook, bookOfFragment, isBookFragment, LongestLink } from "./BookLink.js";
import { keepDraft, keepShared, readDraft, readShared } from "./Draft.js";
import { commandFor, showNames } from "./NameList.js";

const element = (id) => document.getElementById(id);
const ui = Object.fromEntries(["editor", "book-error-text", "to-error", "status", "race", "nickname", "count", "seed",
    "seed-shown", "more", "names-stale", "name-lists", "copy-all", "command", "copy-command", "open", "open-file",
    "save", "share", "restore-draft", "clear", "start-dwarves", "start-built-in", "start-empty", "load-failure"]
    .map((id) => [id.replace(/-(\w)/g, (_, letter) => letter.toUpperCase()), element(id)]));

// What a book is saved as, and what the command names, unless it came from a file.
const defaultFileName = "races.toml";
const startPoints = [
    [ui.startDwarves, "books/dwarves.toml", "dwarves.toml"],
    [ui.startBuiltIn, "books/races.toml", "races.toml"],
    [ui.startEmpty, "books/empty.toml", defaultFileName],
];
// How soon after an edit the draft is written: typing into a large book
// should not copy all of it at each key. Leaving the page writes it at once.
const keepDelay = 300;

const workshop = {
    view: null,
    fileName: defaultFileName,
    // A file as it was opened, whose bytes the engine reads while the editor
    // holds their text unchanged, so that a file that is not UTF-8 is refused.
    opened: null,
    // The fragment of the shared book shown, or null for the person's own draft.
    shared: null,
    // The last book the engine read: what it read, and its races.
    book: null,
    generator: null,
    names: [],
    // The names shown are the round-th batch of the seed's stream.
    round: 0,
    seed: null,
    randomSeed: randomSeed(),
    errorAt: null,
    // Each new set of names counts up, so that one made late for an older
    // state is dropped.
    request: 0,
    keepTimer: 0,
};

function randomSeed() {
    return crypto.getRandomValues(new Uint32Array(1))[0];
}

function say(text) {
    ui.status.textContent = text;
}

// The seed the controls ask for: the field's, or a random one when it is
// empty; null when the field holds no seed.
function wantedSeed() {
    const typed = ui.seed.value.trim();
    if (typed === "")
        return workshop.randomSeed;
    return /^\d{1,10}$/.test(typed) && Number(typed) <= 0xffffffff ? Number(typed) : null;
}

function wantedCount() {
    return ui.count.validity.valid ? Number(ui.count.value) : null;
}

function showSeed() {
    const seed = wantedSeed();
    ui.seed.setAttribute("aria-invalid", String(seed === null));
    ui.seedShown.textContent = seed === null ? "Зерно — целое число от 0 до 4294967295."
        : ui.seed.value.trim() === "" ? `Случайное зерно: ${seed}` : "";
}

// The next batch of names of the current generator, on the page, with the
// command that prints them.
function drawNames() {
    const { generator, book } = workshop;
    const count = wantedCount();
    if (generator === null || count === null || ui.race.value === "")
        return;
    const race = ui.race.value;
    const nickname = ui.nickname.checked;
    workshop.names = Array.from({ length: count }, () => generator.generateWithGender(race, nickname));
    const byGender = book.races.find((each) => each.id === race)?.hasFemaleNames === true;
    showNames(ui.nameLists, workshop.names, { byGender, copy: (name) => copy(name, `Скопировано: ${name}`) });
    ui.command.textContent = commandFor({ fileName: workshop.fileName, race, nickname, count, seed: workshop.seed,
        round: workshop.round });
}

// The names from the start of the seed's stream, for a book already read.
async function restartNames() {
    showSeed();
    const seed = wantedSeed();
    if (workshop.book === null || seed === null || wantedCount() === null)
        return;
    const request = ++workshop.request;
    let generator;
    try {
        generator = await NameGenerator.create({ seed, recipes: workshop.book.recipes });
    } catch (error) {
        engineFailed(error);
        return;
    }
    if (request !== workshop.request)
        return;
    Object.assign(workshop, { generator, seed, round: 0 });
    drawNames();
}

// The race list of a new book, keeping the race chosen while its id is there.
function showRaces(races) {
    const shown = [...ui.race.options].map((option) => [option.value, option.text]);
    if (JSON.stringify(shown) === JSON.stringify(races.map((race) => [race.id, race.caption])))
        return;
    const chosen = ui.race.value;
    ui.race.replaceChildren(...races.map((race) => new Option(race.caption, race.id)));
    ui.race.value = races.some((race) => race.id === chosen) ? chosen : races[0].id;
}

function bookRead(generator, recipes, seed) {
    ++workshop.request;
    workshop.book = { recipes, races: generator.races };
    workshop.errorAt = null;
    ui.bookErrorText.textContent = "";
    ui.toError.hidden = true;
    ui.namesStale.hidden = true;
    ui.nameLists.classList.remove("stale");
    showRaces(generator.races);
    // The seed changed while the book was being read.
    if (seed !== wantedSeed()) {
        restartNames();
        return;
    }
    Object.assign(workshop, { generator, seed, round: 0 });
    drawNames();
}

function bookRefused(error, at) {
    workshop.errorAt = at;
    // The command line's own line, less the program's name.
    ui.bookErrorText.textContent = `${workshop.fileName}:${error.line}:${error.column}: ${error.message}`;
    ui.toError.hidden = false;
    const stale = workshop.names.length > 0;
    ui.namesStale.hidden = !stale;
    ui.nameLists.classList.toggle("stale", stale);
}

function engineFailed(error) {
    ui.loadFailure.hidden = false;
    console.warn(error);
}

async function copy(text, done) {
    try {
        await navigator.clipboard.writeText(text);
        say(done);
    } catch (error) {
        say(`Не удалось скопировать: ${error.message}`);
    }
}

// The draft, or the shared book with its edits, written now.
function keep() {
    clearTimeout(workshop.keepTimer);
    workshop.keepTimer = 0;
    const text = workshop.view.state.doc.toString();
    const book = text === "" ? null : { text, fileName: workshop.fileName };
    try {
        if (workshop.shared === null)
            keepDraft(book);
        else
            keepShared(workshop.shared, book);
    } catch (error) {
        say(`Черновик не сохранился: ${error.message}`);
    }
}

function keepSoon() {
    clearTimeout(workshop.keepTimer);
    workshop.keepTimer = setTimeout(keep, keepDelay);
}

function edited() {
    // A link made of the draft no longer says what it holds.
    if (workshop.shared === null && isBookFragment(location.hash))
        history.replaceState(null, "", location.pathname + location.search);
    keepSoon();
}

// A new text in the editor, which undo can take back; `bytes`, the file's
// own, when it came from one.
function putBook({ text, fileName, bytes = null }) {
    workshop.fileName = fileName;
    workshop.opened = bytes === null ? null : { text, bytes };
    replaceText(workshop.view, text);
}

async function openFile(file) {
    let bytes;
    try {
        bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
        say(`Файл «${file.name}» не прочесть: ${error.message}`);
        return;
    }
    putBook({ text: new TextDecoder().decode(bytes), fileName: file.name, bytes });
}

// One of the books the workshop starts from, as a file of the site.
async function startPoint(path, fileName) {
    try {
        const response = await fetch(path);
        if (!response.ok)
            throw new Error(`${response.status} ${response.statusText}`);
        const bytes = new Uint8Array(await response.arrayBuffer());
        return { text: new TextDecoder().decode(bytes), fileName, bytes };
    } catch (error) {
        say(`Книга не загрузилась: ${error.message}`);
        return null;
    }
}

async function openStartPoint(path, fileName) {
    const book = await startPoint(path, fileName);
    if (book !== null)
        putBook(book);
}

function save() {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([workshop.view.state.doc.toString()], { type: "application/toml" }));
    link.download = workshop.fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href));
}

async function share() {
    const address = await addressWithBook(workshop.view.state.doc.toString());
    if (address.length > LongestLink) {
        say(`Книга слишком велика для ссылки: адрес вышел бы в ${address.length} знаков, а можно не больше `
            + `${LongestLink}. Сохраните её файлом кнопкой «Сохранить» и передайте файл.`);
        ui.save.focus();
        return;
    }
    history.replaceState(null, "", address);
    if (workshop.shared !== null)
        workshop.shared = location.hash;
    await copy(address, "Ссылка на книгу скопирована: откройте её в любом браузере.");
}

function showShared(fragment) {
    workshop.shared = fragment;
    ui.restoreDraft.hidden = fragment === null;
}

// What the page opens with: the book of a link in the address, kept apart
// from the person's own draft; else the draft; else, the first time, the
// example.
async function firstBook() {
    const own = readDraft();
    if (isBookFragment(location.hash)) {
        const fragment = location.hash;
        try {
            const text = await bookOfFragment(fragment);
            const book = readShared(fragment) ?? { text, fileName: defaultFileName };
            // With no draft of one's own, or the same, there is nothing to keep apart.
            showShared(own === null || own.text === book.text ? null : fragment);
            return book;
        } catch {
            say("Ссылка повреждена: книгу из неё не прочесть.");
        }
    }
    return own ?? startPoint(startPoints[0][1], startPoints[0][2]);
}

async function openLink() {
    keep();
    const book = await firstBook();
    if (book !== null)
        putBook(book);
}

// Back from a shared book to one's own draft, leaving the shared one.
function leaveShared() {
    clearTimeout(workshop.keepTimer);
    if (workshop.shared !== null)
        keepShared(workshop.shared, null);
    showShared(null);
    history.replaceState(null, "", location.pathname + location.search);
}

function restoreDraft() {
    leaveShared();
    putBook(readDraft() ?? { text: "", fileName: defaultFileName });
    keep();
}

function clear() {
    leaveShared();
    putBook({ text: "", fileName: defaultFileName });
    keep();
    say("Черновик удалён.");
}

async function start() {
    const book = await firstBook();
    workshop.fileName = book?.fileName ?? defaultFileName;
    workshop.opened = book?.bytes === undefined ? null : { text: book.text, bytes: book.bytes };
    workshop.view = createBookEditor({
        parent: ui.editor,
        doc: book?.text ?? "",
        nonce: document.querySelector('link[rel="stylesheet"]').nonce,
        lint: bookLinter({
            book: (doc) => {
                const text = doc.toString();
                return workshop.opened?.text === text ? workshop.opened.bytes : text;
            },
            seed: () => wantedSeed() ?? workshop.randomSeed,
            onRead: bookRead,
            onRefused: bookRefused,
            onFailed: engineFailed,
        }),
        onChange: edited,
        onFile: openFile,
    });
    showSeed();

    for (const [button, path, fileName] of startPoints)
        button.addEventListener("click", () => openStartPoint(path, fileName));
    ui.open.addEventListener("click", () => ui.openFile.click());
    ui.openFile.addEventListener("change", () => {
        if (ui.openFile.files.length > 0)
            openFile(ui.openFile.files[0]);
        ui.openFile.value = "";
    });
    ui.save.addEventListener("click", save);
    ui.share.addEventListener("click", share);
    ui.restoreDraft.addEventListener("click", restoreDraft);
    ui.clear.addEventListener("click", clear);
    ui.toError.addEventListener("click", () => {
        if (workshop.errorAt !== null)
            putCursor(workshop.view, Math.min(workshop.errorAt, workshop.view.state.doc.length));
    });
    ui.seed.addEventListener("input", () => {
        if (ui.seed.value.trim() === "")
            workshop.randomSeed = randomSeed();
        restartNames();
    });
    for (const control of [ui.race, ui.nickname, ui.count])
        control.addEventListener(control === ui.count ? "input" : "change", restartNames);
    ui.more.addEventListener("click", () => {
        ++workshop.round;
        drawNames();
    });
    ui.copyAll.addEventListener("click", () => copy(workshop.names.map(({ name }) => `${name}\n`).join(""),
        `Скопированы все имена: ${workshop.names.length}`));
    ui.copyCommand.addEventListener("click", () => copy(ui.command.textContent, "Команда скопирована."));
    addEventListener("hashchange", () => {
        if (isBookFragment(location.hash) && location.hash !== workshop.shared)
            openLink();
    });
    // Leaving the page, or hiding it, which on a phone may be the last chance.
    addEventListener("pagehide", keep);
    document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "hidden" && workshop.keepTimer !== 0)
            keep();
    });
}

function loaded() {
    return document.readyState === "complete" ? Promise.resolve() : new Promise((resolve) => addEventListener("load", resolve, { once: true }));
}

// Once the workshop works, its files join the site's offline copy.
start().then(loaded).then(() => keepSetOffline(WorkshopSet)).catch((error) => {
    ui.loadFailure.hidden = false;
    throw error;
});
