// Builds the static site: the designs exported from WindowDesigns (written
// beside it as a module of their own, for the tests and the page's script),
// index.html with the windows written into it and the styles that place
// them, the page's script bundled with the engine's package as any program
// bundles it, with the engine's bytes inside it, the fonts cut to what the
// windows show and a person may type, the icons, the web app manifest, the
// recipe workshop and the service worker. Every file is dated
// SOURCE_DATE_EPOCH (by default the last commit's date), so the same sources
// give the same bytes.
//
// node BuildSite.mjs --exporter design_export.wasm --package DIR --icon PNG
//     --icon-source XPM --python /usr/bin/python3 --fonts DIR --gpl FILE
//     --notices FILE --name-characters FILE --designs FILE --out DIR
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { chmodSync, copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

import { build } from "esbuild";

import { bundledNotices } from "./BundledNotices.mjs";
import { ClassicScript } from "./ClassicScript.mjs";
import { designStyles, escapeHtml, windowsMarkup } from "./DesignMarkup.mjs";
import { iconPng } from "./IconImages.mjs";
import { writeServiceWorker } from "./OfflineCopy.mjs";
import { buildWorkshop } from "./workshop/BuildWorkshop.mjs";

const source = dirname(fileURLToPath(import.meta.url));
const { values: options } = parseArgs({
    options: Object.fromEntries(["exporter", "package", "icon", "icon-source", "python", "fonts", "gpl", "notices", "name-characters", "designs",
        "out"]
        .map((name) => [name, { type: "string" }])),
});
const out = options.out;

// The fonts bundled for each kind of face, for machines that have neither a
// design's face nor its stand-ins: the Liberation fonts, under names of their
// own, as their licence asks of modified copies.
const twins = {
    SansSerif: { file: "LiberationSans", family: "Skaldrun Sans", bundled: "sans" },
    Serif: { file: "LiberationSerif", family: "Skaldrun Serif", bundled: "serif" },
};
const weights = { 400: "Regular", 700: "Bold" };
// The icon's sizes that an installed page shows, as multiples of its 32 pixels.
const iconScales = { 192: 6, 512: 16 };
// Characters anyone may type into the name field besides those the windows
// show: the whole Russian alphabet in both cases, Latin letters, digits and
// the common punctuation of both languages.
const typedCharacters = [
    ...range(0x20, 0x7e), ...range(0x410, 0x44f), "Ёё", "«»„“”‘’", "№", "—–", "…", "\u00a0", "°", "·",
].join("");

function range(first, last) {
    return Array.from({ length: last - first + 1 }, (_, i) => String.fromCharCode(first + i));
}

async function exportDesigns() {
    const { instance } = await WebAssembly.instantiate(readFileSync(options.exporter));
    const exports = instance.exports;
    exports._initialize();
    const read = (length) => new TextDecoder().decode(new Uint8Array(exports.memory.buffer, exports.exported_text(), length));
    return JSON.parse(read(exports.design_json()));
}

// The designs whole, and what the page's script reads of them: the warning,
// the race of each radio button, where each window stands, and the
// character heights of their fonts.
function designsModule(designs) {
    const windows = Object.values(designs.windows);
    const places = Object.fromEntries(windows.map((window) => [window.name, window.outer]));
    const heights = new Set(windows.flatMap((window) => [window.font, ...window.controls.map((control) => control.font)])
        .filter((font) => font !== null).map((font) => font.height));
    return "// Written when the site is built, from the window designs; edit those.\n"
        + `export const Designs = ${JSON.stringify(designs)};\n`
        + `export const NoRaceWarning = ${JSON.stringify(designs.warning)};\n`
        + `export const RadioRaces = ${JSON.stringify(Object.fromEntries(windows.flatMap((window) => window.controls)
            .filter((control) => control.race !== null).map((control) => [control.name, control.race])))};\n`
        + `export const WindowPlaces = ${JSON.stringify(places)};\n`
        + `export const TextHeights = ${JSON.stringify([...heights].sort((a, b) => a - b))};\n`;
}

function stringsOf(value) {
    if (typeof value === "string")
        return [value];
    if (value === null || typeof value !== "object")
        return [];
    return Object.values(value).flatMap(stringsOf);
}

// Each face of the designs: the face itself where it is installed, else its
// stand-ins, else the bundled font of its kind.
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
    const characters = new Set([...stringsOf(designs).join(""), ...nameCharacters, ...typedCharacters]);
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

// The notices of others' code in the engines, as the build found them, and
// of the npm packages bundled into the scripts, as their bundles found them.
function writeNotices(scripts) {
    const bundled = bundledNotices(scripts);
    writeFileSync(join(out, "THIRD-PARTY-NOTICES.txt"),
        readFileSync(options.notices, "utf8") + (bundled === "" ? "" : `\n\n${bundled}`));
}

// The page's own modules import the designs written for this build, and the
// engine and its bytes by the package's name, from the package this build
// made. The page reads no recipe file, so the package's part for them, which
// it would import only for one, is an empty module in its script.
const siteModules = {
    name: "site-modules",
    setup(bundler) {
        bundler.onResolve({ filter: /^\.\/designs\.js$/ }, () => ({ path: options.designs }));
        bundler.onResolve({ filter: /^skaldrun$/ }, () => ({ path: join(options.package, "skaldrun.js") }));
        bundler.onResolve({ filter: /^skaldrun\/skaldrun\.wasm$/ }, () => ({ path: join(options.package, "skaldrun.wasm") }));
        bundler.onResolve({ filter: /^\.\/skaldrun-recipes\.js$/ }, () => ({ path: "no-recipes", namespace: "site" }));
        bundler.onLoad({ filter: /^no-recipes$/, namespace: "site" }, () => ({ contents: "export {};\n", loader: "js" }));
    },
};

// One classic script rather than modules, which a page opened from disk
// cannot load, with the engine in it: the engine costs no request of its own
// after the script's, and a page opened from disk, where no .wasm loads, has
// it too.
async function pageScript() {
    const { metafile } = await build({
        ...ClassicScript,
        entryPoints: [join(source, "main.js")],
        outfile: join(out, "skaldrun-page.js"),
        loader: { ".wasm": "binary" },
        metafile: true,
        plugins: [siteModules],
    });
    return metafile;
}

function icons(designs) {
    copyFileSync(options.icon, join(out, "skaldrun.png"));
    const xpm = readFileSync(options["icon-source"], "utf8");
    for (const [size, scale] of Object.entries(iconScales))
        writeFileSync(join(out, `icon-${size}.png`), iconPng(xpm, scale));
    const manifest = {
        name: designs.applicationTitle,
        short_name: designs.applicationTitle,
        lang: "ru",
        dir: "ltr",
        id: "./",
        start_url: "./",
        scope: "./",
        display: "standalone",
        // The caption bar and the desktop behind the window.
        theme_color: "#0a246a",
        background_color: "#3a6ea5",
        icons: Object.keys(iconScales).map((size) => ({ src: `icon-${size}.png`, sizes: `${size}x${size}`, type: "image/png" })),
    };
    writeFileSync(join(out, "skaldrun.webmanifest"), JSON.stringify(manifest, null, 2) + "\n");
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

const designs = await exportDesigns();
// Every character a built-in name can hold, as the build lists them.
const nameCharacters = readFileSync(options["name-characters"], "utf8");
rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
writeFileSync(options.designs, designsModule(designs));
subsetFonts(designs, nameCharacters);
icons(designs);
// The styles come inside the page, so that a first visit draws the windows
// without waiting for another request; the policy admits them by their
// digest, and no other styles.
const styles = fontFaces(designs) + "\n" + readFileSync(join(source, "skaldrun.css"), "utf8") + "\n" + designStyles(designs);
writeFileSync(join(out, "index.html"), readFileSync(join(source, "index.html"), "utf8")
    .replace("@STYLE_DIGEST@", `sha256-${createHash("sha256").update(styles).digest("base64")}`)
    .replace("@STYLES@", () => styles)
    .replace("@APPLICATION_TITLE@", escapeHtml(designs.applicationTitle))
    .replace("@WINDOWS@", () => windowsMarkup(designs)));
const page = await pageScript();
const workshop = await buildWorkshop({ out, packageDir: options.package, applicationTitle: designs.applicationTitle, escapeHtml });
writeNotices({ "skaldrun-page.js": page, "workshop.js": workshop });
await writeServiceWorker(out);

const date = epoch();
for (const file of allFiles(out).reverse()) {
    chmodSync(file, statSync(file).isDirectory() ? 0o755 : 0o644);
    utimesSync(file, date, date);
}
chmodSync(out, 0o755);
utimesSync(out, date, date);
