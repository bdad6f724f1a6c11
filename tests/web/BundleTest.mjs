// The npm package as a web developer meets it: installed from its tarball
// into a project of their own, bundled for the browser by esbuild as it
// stands, the bundle run in headless Chromium, fetching the engine for recipe
// books only for a book, and the declarations checked by TypeScript in its
// strictest mode against code that uses them as the page does and with a
// book, with the DOM's library and without it.
// Usage: node --test BundleTest.mjs, with SKALDRUN_PACKAGE set to the .tgz.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { nodeResolve } from "@rollup/plugin-node-resolve";
import { build } from "esbuild";
import { rollup } from "rollup";

import { launch, serve } from "./Browser.mjs";

const tsc = fileURLToPath(new URL("../../node_modules/typescript/bin/tsc", import.meta.url));
const seededNames = readFileSync(fileURLToPath(new URL("../cli/seeded-names.txt", import.meta.url)), "utf8");
const bookNames = readFileSync(fileURLToPath(new URL("../cli/book-names.txt", import.meta.url)), "utf8");
const dwarves = readFileSync(fileURLToPath(new URL("../../docs/examples/dwarves.toml", import.meta.url)), "utf8");
let project;

before(() => {
    project = mkdtempSync(join(tmpdir(), "skaldrun-bundle-"));
    const packageDir = join(project, "node_modules", "skaldrun");
    mkdirSync(packageDir, { recursive: true });
    execFileSync("tar", ["-xzf", process.env.SKALDRUN_PACKAGE, "-C", packageDir, "--strip-components=1"]);
    writeFileSync(join(project, "package.json"), JSON.stringify({ name: "names-page", private: true, type: "module" }));
});

after(() => rmSync(project, { recursive: true, force: true }));

// The names a file of pinned names gives for one line of skaldrun-names' arguments.
function pinned(argumentLine, names = seededNames) {
    const block = names.split("\n\n").find((each) => each.startsWith(`${argumentLine}\n`));
    return block.trim().split("\n").slice(1);
}

// A program for the browser that uses the package as a page would, with a
// book too when asked.
const program = `import { NameGenerator, RecipeError } from "skaldrun";

const seeded = await NameGenerator.create({ seed: 42 });
// Made all at once without a seed, each generator has one of its own.
const unseeded = await Promise.all(Array.from({ length: 50 }, () => NameGenerator.create()));
window.names = {
    seeded: Array.from({ length: 5 }, () => seeded.generate("horde", true)),
    distinct: new Set(unseeded.map((names) => Array.from({ length: 10 }, () => names.generate("alliance", true)).join())).size,
};
// A book's names, and a refused book's error, when asked for.
window.fromBook = async (recipes) => {
    const book = await NameGenerator.create({ seed: 7, recipes });
    const refused = await NameGenerator.create({ recipes: "[[race]\\n" }).catch((error) => error);
    return {
        races: book.races,
        names: Array.from({ length: 8 }, () => book.generate("dwarves", true)),
        refused: [refused instanceof RecipeError, refused.line, refused.column, refused.message.slice(0, 11)],
    };
};
`;

// A bundle in dist, with the engines copied beside it where the package
// looks for them, run in a page: the seeded names, generators that differ,
// and a book's names and a refused book's error, with each engine fetched
// only when needed.
async function runInPage(dist, entry) {
    for (const engine of ["skaldrun.wasm", "skaldrun-recipes.wasm"])
        copyFileSync(createRequire(join(project, "main.js")).resolve(`skaldrun/${engine}`), join(dist, engine));
    writeFileSync(join(dist, "index.html"), `<!doctype html>\n<script type="module" src="${entry}"></script>\n`);
    assert.doesNotMatch(readFileSync(join(dist, entry), "utf8"), /["'`]node:/, "nothing of node's is in the bundle");

    const server = await serve(dist);
    const browser = await launch();
    try {
        const page = await browser.newPage();
        const errors = [];
        const engines = [];
        page.on("pageerror", (error) => errors.push(error.message));
        page.on("request", (request) => request.url().endsWith(".wasm") && engines.push(new URL(request.url()).pathname));
        await page.goto(`http://127.0.0.1:${server.address().port}/`);
        const names = await (await page.waitForFunction(() => window.names)).jsonValue();
        assert.deepEqual(errors, []);
        assert.deepEqual(names, { seeded: pinned("--race horde --nickname --count 5 --seed 42"), distinct: 50 });
        assert.deepEqual(engines, ["/skaldrun.wasm"], "generators of the built-in races fetch their engine alone");

        const book = await page.evaluate((recipes) => window.fromBook(recipes), dwarves);
        assert.deepEqual(book, {
            races: [{ id: "dwarves", caption: "Гномы", hasFemaleNames: true }],
            names: pinned("--recipes docs/examples/dwarves.toml --race dwarves --nickname --count 8 --seed 7", bookNames),
            refused: [true, 1, 8, "это не TOML"],
        });
        assert.deepEqual(errors, []);
        assert.deepEqual(engines, ["/skaldrun.wasm", "/skaldrun-recipes.wasm"], "the engine for books comes for the first book, once");
    } finally {
        await browser.close();
        server.close();
    }
}

test("bundled by esbuild for the browser as it stands, the package gives its names in a page, and a book's", async () => {
    writeFileSync(join(project, "main.js"), program);
    const dist = join(project, "esbuild");
    await build({ entryPoints: [join(project, "main.js")], bundle: true, platform: "browser", format: "esm", outdir: dist, logLevel: "error" });
    await runInPage(dist, "main.js");
});

test("bundled by Rollup for the browser into a folder, as the README says, it does the same", async () => {
    writeFileSync(join(project, "main.js"), program);
    const dist = join(project, "rollup");
    const bundle = await rollup({ input: join(project, "main.js"), plugins: [nodeResolve({ browser: true })], logLevel: "silent" });
    await bundle.write({ dir: dist, format: "es" });
    await bundle.close();
    await runInPage(dist, "main.js");
});

test("tsc --strict takes the declarations as the page uses them, with any library", () => {
    // What the page does, which needs nothing of the DOM's.
    writeFileSync(join(project, "uses.ts"), `import { NameGenerator, RecipeError, type Race, type RaceId } from "skaldrun";
import engine from "skaldrun/skaldrun.wasm";
import bookEngine from "skaldrun/skaldrun-recipes.wasm";

const names = await NameGenerator.create({ seed: 42 });
let selected: RaceId | null = null;
const warned: string | null = names.generate(selected, true);
selected = "night-elves";
const maybe: string | null = names.generate(selected, false);
const sure: string = names.generate("horde", true);
const byCaption: string = names.generate("Ночные эльфы");
const none: null = names.generate(null);
const races: readonly Race[] = names.races;
const fromBytes: NameGenerator = await NameGenerator.create({ module: new Uint8Array(0), seed: 1 });
const fromPath = await NameGenerator.create({ module: "skaldrun.wasm" });

// A book's races are its own, called by any id and caption.
const book = await NameGenerator.create({ seed: 7, recipes: "[[race]]\\nid = \\"dwarves\\"" });
const dwarf: string = book.generate("dwarves", true);
const bookRaces: readonly Race<string>[] = book.races;
const firstId: string = book.races[0].id;
const maybeBook: NameGenerator<string> = await NameGenerator.create({ recipes: Math.random() < 0.5 ? "" : undefined });
// A book's bytes, and names with their gender.
const bookOfBytes: NameGenerator<string> = await NameGenerator.create({ recipes: new Uint8Array(0) });
const bookOfBuffer: NameGenerator<string> = await NameGenerator.create({ recipes: new ArrayBuffer(0) });
const gendered: { name: string; female: boolean } = names.generateWithGender("horde", true);
const noGender: null = names.generateWithGender(null);
const female: boolean = book.races[0].hasFemaleNames;
// @ts-expect-error a name with its gender may not have been made
const notSure: { name: string } = names.generateWithGender(Math.random() < 0.5 ? "horde" : null);
// A generator of the built-in races serves where a book's does, but not the other way round.
const builtInAsBook: NameGenerator<string> = names;
// @ts-expect-error a book's races are not the built-in ones
const bookAsBuiltIn: NameGenerator = book;
let where = "";
try {
    await NameGenerator.create({ recipes: "" });
} catch (error) {
    if (error instanceof RecipeError)
        where = \`\${error.line}:\${error.column}: \${error.message}\`;
}
// The engines' files, as a bundler that copies them hands them over.
const engineFiles: string[] = [engine, bookEngine];
export { bookAsBuiltIn, bookOfBuffer, bookOfBytes, bookRaces, builtInAsBook, byCaption, dwarf, engineFiles, female, firstId, fromBytes,
    fromPath, gendered, maybe, maybeBook, noGender, none, notSure, races, sure, warned, where };
`);
    // What a page may hand over besides, from the DOM's library.
    writeFileSync(join(project, "with-dom.ts"), `import { NameGenerator } from "skaldrun";
import engine from "skaldrun/skaldrun.wasm";

const fromUrl = await NameGenerator.create({ module: new URL("skaldrun.wasm", document.baseURI) });
const fromBundle = await NameGenerator.create({ module: new URL(engine, import.meta.url) });
const compiled = await WebAssembly.compileStreaming(fetch("skaldrun.wasm"));
const fromModule = await NameGenerator.create({ module: compiled });
export { fromBundle, fromModule, fromUrl };
`);
    // As node resolves the package, and as a bundler does.
    const check = (libraries, files, [module, resolution] = ["nodenext", "nodenext"]) => {
        try {
            execFileSync(process.execPath, [tsc, "--strict", "--noEmit", "--target", "es2022", "--module", module,
                "--moduleResolution", resolution, "--lib", libraries, "--types", "", ...files], { cwd: project, encoding: "utf8" });
        } catch (error) {
            assert.fail(`tsc with --lib ${libraries}, --moduleResolution ${resolution}:\n${error.stdout}${error.stderr}`);
        }
    };
    check("es2022", ["uses.ts"]);
    check("es2022,dom", ["uses.ts", "with-dom.ts"]);
    check("es2022,dom", ["uses.ts", "with-dom.ts"], ["esnext", "bundler"]);
});

test("the package says where it comes from, as the build was set up", () => {
    const manifest = JSON.parse(readFileSync(join(project, "node_modules", "skaldrun", "package.json"), "utf8"));
    assert.deepEqual([manifest.homepage, manifest.bugs, manifest.repository], [process.env.SKALDRUN_WEBSITE,
        { email: process.env.SKALDRUN_EMAIL }, { type: "git", url: process.env.SKALDRUN_REPOSITORY }]);
});

test("from CommonJS, each way that require's message gives loads the package, where the message says it does", () => {
    const file = join(project, "program.cjs");
    let message;
    try {
        createRequire(file)("skaldrun");
    } catch (error) {
        message = error.message;
    }
    // Each piece of code in the message that loads the package with import().
    const ways = message.split("`").filter((code, at) => at % 2 === 1 && code.includes("import("));
    const awaiting = ways.filter((way) => way.includes("await"));
    assert.ok(awaiting.length > 0 && ways.length > awaiting.length, `an await and a then in: ${message}`);
    assert.match(message, /inside an async function/, "the message says where await works");
    const shown = "console.log(typeof NameGenerator.create)";
    for (const way of ways) {
        writeFileSync(file, way.includes("await") ? `(async () => {\n    ${way};\n    ${shown};\n})();\n` : `${way.replace("…", shown)};\n`);
        assert.equal(execFileSync(process.execPath, [file], { cwd: project, encoding: "utf8" }), "function\n", way);
    }
});
