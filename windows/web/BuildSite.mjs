// Builds the static site: the designs exported from WindowDesigns (written
// beside it as a module of their own, for the tests), the page's modules
// as one module, the engine's as its package ships it, the fonts cut to
// what the windows show, and, for a page opened from disk, all of it as one
// classic script with the engine inside. Every file is dated
// SOURCE_DATE_EPOCH (by default the last commit's date), so the same
// sources give the same bytes.
//
// node BuildSite.mjs --exporter design_export.wasm --package DIR --icon PNG
//     --python /usr/bin/python3 --fonts DIR --gpl FILE --designs FILE --out DIR
import { execFileSync } from "node:child_process";
import { chmodSync, copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { basename, dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const source = dirname(fileURLToPath(import.meta.url));
const { values: options } = parseArgs({
    options: Object.fromEntries(["exporter", "package", "icon", "python", "fonts", "gpl", "designs", "out"].map((name) => [name, { type: "string" }])),
});
const out = options.out;
const entry = "main.js";
const loader = "skaldrun.js";

// The fonts bundled for each kind of face, for machines that have neither a
// design's face nor its stand-ins: the Liberation fonts, under names of their
// own, as their licence asks of modified copies.
const twins = {
    SansSerif: { file: "LiberationSans", family: "Skaldrun Sans", bundled: "sans" },
    Serif: { file: "LiberationSerif", family: "Skaldrun Serif", bundled: "serif" },
};
const weights = { 400: "Regular", 700: "Bold" };

async function exportDesigns() {
    const { instance } = await WebAssembly.instantiate(readFileSync(options.exporter));
    const exports = instance.exports;
    exports._initialize();
    const read = (length) => new TextDecoder().decode(new Uint8Array(exports.memory.buffer, exports.exported_text(), length));
    return { designs: JSON.parse(read(exports.design_json())), nameCharacters: read(exports.name_characters()) };
}

function stringsOf(value) {
    if (typeof value === "string")
        return [value];
    if (value === null || typeof value !== "object")
        return [];
    return Object.values(value).flatMap(stringsOf);
}

function fontFaces(designs) {
    const faces = new Map();
    for (const window of Object.values(designs.windows))
        for (const font of [window.font, ...window.controls.map((control) => control.font)])
            if (font !== null)
                faces.set(font.face, font);
    const rules = [];
    for (const [face, font] of faces)
        for (const [weight, style] of Object.entries(weights)) {
            const suffix = style === "Regular" ? "" : ` ${style}`;
            const locals = [face, ...font.standIns].map((name) => `local("${name}${suffix}")`);
            rules.push(`@font-face {\n    font-family: "${face}";\n    font-weight: ${weight};\n`
                + `    src: ${locals.join(", ")}, url("fonts/${twins[font.generic].bundled}-${weight}.woff2") format("woff2");\n}\n`);
        }
    return rules.join("\n");
}

// Every character the windows can show: their texts, the names' letters, and
// what a person may type into the name field.
function subsetFonts(designs, nameCharacters) {
    const characters = new Set([...stringsOf(designs).join(""), ...nameCharacters]);
    for (let code = 0x20; code < 0x7f; ++code)
        characters.add(String.fromCharCode(code));
    const characterFile = join(out, "characters.txt");
    writeFileSync(characterFile, [...characters].sort().join(""));
    mkdirSync(join(out, "fonts"));
    const jobs = Object.values(twins).flatMap((twin) => Object.entries(weights).map(([weight, style]) => ({
        source: join(options.fonts, `${twin.file}-${style}.ttf`),
        output: join(out, "fonts", `${twin.bundled}-${weight}.woff2`),
        family: twin.family,
        style,
    })));
    execFileSync(options.python, [join(source, "SubsetFonts.py"), characterFile], { input: JSON.stringify(jobs) });
    rmSync(characterFile);
    writeFileSync(join(out, "fonts", "LICENSE.txt"),
        readFileSync(join(source, "FONTS-LICENSE.txt"), "utf8") + "\n\n" + readFileSync(options.gpl, "utf8"));
}

// Where each module the page imports comes from.
function moduleSource(name) {
    if (name === loader)
        return join(options.package, name);
    if (name === "designs.js")
        return options.designs;
    return join(source, name);
}

// The modules main.js needs, each after those it imports.
function moduleOrder() {
    const order = [];
    const visit = (name) => {
        if (order.includes(name))
            return;
        const text = readFileSync(moduleSource(name), "utf8");
        for (const [, imported] of text.matchAll(/^import .* from "\.\/(.*)";$/gm))
            visit(imported);
        order.push(name);
    };
    visit(entry);
    return order;
}

// A module as part of a script that holds it and those it imports in one
// scope: its imports are the modules before it, its exports that scope's.
function inOneScope(name) {
    const text = readFileSync(moduleSource(name), "utf8")
        .replace(/^import .* from ".*";\n/gm, "")
        .replace(/^export (?=(async |const |let |function |class ))/gm, "")
        .replaceAll("import.meta.url", "document.baseURI");
    if (/^(import|export)\b/m.test(text))
        throw new Error(`${name} has an import or export that one scope cannot hold`);
    return `// ${name}\n${text}`;
}

// Over HTTP: the page's modules as one, which loads the engine through its
// package's module as any program does. One file rather than a dozen, for
// the browser asks a server for six at a time.
function pageModule(modules) {
    return `import { NameGenerator } from "./${loader}";\n\n`
        + modules.filter((name) => name !== loader).map(inOneScope).join("\n");
}

// From disk, where neither modules nor a separate .wasm load: everything in
// one classic script, the engine's bytes inline.
function fileScript(modules) {
    const engine = readFileSync(join(options.package, "skaldrun.wasm")).toString("base64");
    const parts = modules.filter((name) => name !== entry).map(inOneScope);
    return `"use strict";\n(() => {\n${parts.join("\n")}\n`
        + `RunProgram({ module: Uint8Array.from(atob("${engine}"), (c) => c.charCodeAt(0)) });\n})();\n`;
}

function allFiles(folder) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((item) =>
        item.isDirectory() ? [join(folder, item.name), ...allFiles(join(folder, item.name))] : [join(folder, item.name)]);
}

function epoch() {
    if (process.env.SOURCE_DATE_EPOCH)
        return Number(process.env.SOURCE_DATE_EPOCH);
    try {
        return Number(execFileSync("git", ["-C", source, "log", "-1", "--format=%ct"], { encoding: "utf8" }));
    } catch {
        return 0;
    }
}

const { designs, nameCharacters } = await exportDesigns();
rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
writeFileSync(options.designs,
    `// Written when the site is built, from the window designs; edit those.\nexport const Designs = ${JSON.stringify(designs)};\n`);
subsetFonts(designs, nameCharacters);

const modules = moduleOrder();
writeFileSync(join(out, "skaldrun-page.js"), pageModule(modules));
writeFileSync(join(out, "skaldrun-file.js"), fileScript(modules));
for (const name of [loader, "skaldrun.wasm"])
    copyFileSync(join(options.package, name), join(out, name));
copyFileSync(join(source, "from-disk.js"), join(out, "from-disk.js"));
copyFileSync(options.icon, join(out, basename(options.icon)));
writeFileSync(join(out, "skaldrun.css"), fontFaces(designs) + "\n" + readFileSync(join(source, "skaldrun.css"), "utf8"));
writeFileSync(join(out, "index.html"), readFileSync(join(source, "index.html"), "utf8")
    .replace("@APPLICATION_TITLE@", designs.applicationTitle.replace(/[&<>]/g, (c) => `&#${c.charCodeAt(0)};`)));

const date = epoch();
for (const file of allFiles(out).reverse()) {
    chmodSync(file, statSync(file).isDirectory() ? 0o755 : 0o644);
    utimesSync(file, date, date);
}
chmodSync(out, 0o755);
utimesSync(out, date, date);
