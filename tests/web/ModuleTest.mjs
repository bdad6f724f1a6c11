// The npm package as another program meets it under node: installed from its
// tarball, imported by its name, giving the names skaldrun-names prints for
// the same seeds and recipe files, refusing bad arguments and bad recipe
// files with a clear error, and telling CommonJS how to load it.
// Usage: node --test ModuleTest.mjs, with SKALDRUN_PACKAGE set to the .tgz
// and SKALDRUN_REFUSED_RECIPES to refused_recipes_json.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";
import { parseArgs } from "node:util";

const sourceDir = fileURLToPath(new URL("../../", import.meta.url));
const seededNames = join(sourceDir, "tests/cli/seeded-names.txt");
const bookNames = join(sourceDir, "tests/cli/book-names.txt");
const builtInRecipes = readFileSync(join(sourceDir, "generation/races.toml"), "utf8");
let project;
let packageDir;
let NameGenerator;
let RecipeError;

before(async () => {
    project = mkdtempSync(join(tmpdir(), "skaldrun-module-"));
    packageDir = join(project, "node_modules", "skaldrun");
    mkdirSync(packageDir, { recursive: true });
    execFileSync("tar", ["-xzf", process.env.SKALDRUN_PACKAGE, "-C", packageDir, "--strip-components=1"]);
    // A program of the project's own, which imports the package by its name.
    writeFileSync(join(project, "program.mjs"), 'export { NameGenerator, RecipeError } from "skaldrun";\n');
    ({ NameGenerator, RecipeError } = await import(pathToFileURL(join(project, "program.mjs"))));
});

after(() => rmSync(project, { recursive: true, force: true }));

// What skaldrun-names prints for one line of its arguments, run from the
// top of the sources; `recipes`, a recipe file's text, stands for --recipes.
async function namesFor(argumentLine, recipes) {
    const { values } = parseArgs({
        args: argumentLine.split(" "),
        options: { race: { type: "string" }, nickname: { type: "boolean" }, count: { type: "string" }, seed: { type: "string" },
            recipes: { type: "string" } },
    });
    recipes ??= values.recipes === undefined ? undefined : readFileSync(join(sourceDir, values.recipes), "utf8");
    const names = await NameGenerator.create({ seed: Number(values.seed), recipes });
    const printed = [];
    for (let i = 0; i < Number(values.count); ++i)
        printed.push(names.generate(values.race, values.nickname ?? false) + "\n");
    return printed.join("");
}

// Each block of a file of pinned names printed again, from its arguments,
// and the file less any blank lines at its end.
async function printedAgain(file, recipes) {
    const expected = readFileSync(file, "utf8").replace(/\n+$/, "\n");
    const blocks = [];
    for (const block of expected.split("\n\n")) {
        const argumentLine = block.slice(0, block.indexOf("\n"));
        blocks.push(argumentLine + "\n" + (await namesFor(argumentLine, recipes)));
    }
    assert.ok(blocks.length >= 4, `read ${blocks.length} blocks`);
    return [blocks.join("\n"), expected];
}

test("every block of seeded-names.txt, byte for byte", async () => {
    assert.equal(...(await printedAgain(seededNames)));
});

// The command line's test pins the same names for --recipes generation/races.toml.
test("every block of seeded-names.txt again from the text of races.toml, the built-in races' recipe file", async () => {
    assert.equal(...(await printedAgain(seededNames, builtInRecipes)));
});

test("every block of book-names.txt, byte for byte, from the text of its recipe file", async () => {
    assert.equal(...(await printedAgain(bookNames)));
});

test("a book's races are the file's, in its order, called by id or by caption in any letter case", async () => {
    const twoPeoples = readFileSync(join(sourceDir, "tests/cli/two-peoples.toml"), "utf8");
    const byId = await NameGenerator.create({ seed: 9, recipes: twoPeoples });
    const byCaption = await NameGenerator.create({ seed: 9, recipes: twoPeoples });
    assert.deepEqual(byId.races.map((race) => [race.id, race.caption]), [["trolls", "Тролли"], ["spirits", "Духи леса"]]);
    for (const [id, caption] of [["trolls", "ТРОЛЛИ"], ["spirits", "духи ЛЕСА"]])
        for (const nickname of [false, true])
            assert.equal(byCaption.generate(caption, nickname), byId.generate(id, nickname), caption);
    assert.equal(byId.generate(null, true), null);
    const dwarves = await NameGenerator.create({ recipes: readFileSync(join(sourceDir, "docs/examples/dwarves.toml"), "utf8") });
    const many = await NameGenerator.create({ recipes: Array.from({ length: 9 }, (_, i) =>
        `[[race]]\nid = "r${i}"\ncaption = "Раса ${i}"\nslots = [["А"]]\n`).join("") });
    for (const [names, race, choices] of [
        [byId, "horde", "trolls or spirits, or the caption of one"],
        [dwarves, "trolls", "dwarves, or the caption of one"],
        [many, "r9", "the id or the caption of one of the 9 races"],
    ])
        assert.throws(() => names.generate(race), (error) => error.constructor === RangeError
            && error.message === `Skaldrun: no race is called "${race}"; race must be ${choices}`);
});

test("the longest name a book can make comes whole: eight slots and a nickname of 64 bytes each", async () => {
    const syllables = Array.from("АБВГДЕЖЗ", (letter) => letter.repeat(32));
    const nickname = ` ${"Ы".repeat(31)}!`;
    const names = await NameGenerator.create({ seed: 1, recipes: `[[race]]\nid = "giants"\ncaption = "Великаны"\n`
        + `slots = [${syllables.map((syllable) => `["${syllable}"]`).join(", ")}]\nnicknames = ["${nickname}"]\n` });
    const name = names.generate("giants", true);
    assert.equal(name, syllables.join("") + nickname);
    assert.equal(new TextEncoder().encode(name).length, 9 * 64);
});

// The refused recipe files of the C++ tests' table, and the answer of the
// loader as the command line has it to each.
function refusedRecipes() {
    const table = JSON.parse(execFileSync(process.env.SKALDRUN_REFUSED_RECIPES, { encoding: "utf8", maxBuffer: 1 << 26 }));
    refusedRecipes.bytes = Object.fromEntries(table.map((refused) => [refused.why, refused.text]));
    const utf8 = new TextDecoder("utf-8", { fatal: true });
    return table.map((refused) => {
        try {
            return { ...refused, text: utf8.decode(Buffer.from(refused.text, "base64")) };
        } catch {
            return { ...refused, text: null };
        }
    });
}

test("a refused text throws a RecipeError with the line, the column and the message of the command line's loader", async () => {
    const refused = refusedRecipes();
    // A string is always UTF-8 to the engine: the files of other bytes are told from their bytes, below.
    const told = refused.filter((each) => each.text !== null);
    assert.ok(told.some((each) => each.why === "a file past 1 MiB"), "the limits are among them");
    // Past the limit the engine is handed only what it needs to tell where.
    const pastTheLimit = told.find((each) => each.why === "a file past 1 MiB");
    told.push({ ...pastTheLimit, why: "3 MiB more", text: pastTheLimit.text + "#".repeat(3 << 20) });
    for (const { why, text, line, column, message } of told)
        await assert.rejects(NameGenerator.create({ seed: 1, recipes: text }), (error) => {
            assert.ok(error instanceof RecipeError && error instanceof Error, `${why}: ${error.stack}`);
            assert.deepEqual([error.name, error.line, error.column, error.message], ["RecipeError", line, column, message], why);
            return true;
        });
});

// The same table again as the files' bytes, those that are not UTF-8
// among them, in each form that recipes takes bytes in.
test("a refused file's bytes throw the RecipeError the command line's loader gives them", async () => {
    const refused = refusedRecipes().filter((each) => each.why !== "a file past 1 MiB");
    assert.ok(refused.some((each) => each.text === null), "some files are not UTF-8");
    for (const { why, line, column, message } of refused) {
        const bytes = Buffer.from(refusedRecipes.bytes[why], "base64");
        for (const recipes of [new Uint8Array(bytes), bytes, new Uint8Array(bytes).buffer])
            await assert.rejects(NameGenerator.create({ seed: 1, recipes }), (error) => {
                assert.ok(error instanceof RecipeError, `${why}: ${error.stack}`);
                assert.deepEqual([error.line, error.column, error.message], [line, column, message], why);
                return true;
            });
    }
});

test("a file's bytes give the names its text gives, and a book in another code page is refused", async () => {
    const path = join(sourceDir, "docs/examples/dwarves.toml");
    const text = readFileSync(path, "utf8");
    const expected = (await NameGenerator.create({ seed: 7, recipes: text })).generate("dwarves", true);
    const bytes = readFileSync(path);
    for (const recipes of [bytes, new Uint8Array(bytes), new Uint8Array(bytes).buffer, new Uint8Array(bytes).subarray(0)])
        assert.equal((await NameGenerator.create({ seed: 7, recipes })).generate("dwarves", true), expected);
    // «Гномы» in Windows-1251, whose letters a text decoder would turn into U+FFFD.
    const cp1251 = Buffer.concat([Buffer.from('[[race]]\nid = "dwarves"\ncaption = "'), Buffer.from([0xc3, 0xed, 0xee, 0xec, 0xfb]),
        Buffer.from('"\nslots = [["Bor"]]\n')]);
    await assert.rejects(NameGenerator.create({ recipes: cp1251 }), (error) => error instanceof RecipeError && error.line === 3
        && error.column === 12 && error.message.startsWith("файл не в кодировке UTF-8 (байт 0xC3)"));
});

test("a string with a lone surrogate is refused where it stands, not mended", async () => {
    for (const [surrogate, column] of [["\uD800", 15], ["\uDFFF", 15], ["Гн\uDC00", 17]])
        await assert.rejects(NameGenerator.create({ recipes: `[[race]]\nid = "dwarves"\ncaption = "${surrogate}мы"\nslots = [["Бор"]]\n` }),
            (error) => error instanceof RecipeError && error.line === 3 && error.column === column - 3
                && error.message.startsWith("файл не в кодировке UTF-8 (байт 0xED)"), JSON.stringify(surrogate));
    // A pair is one letter of UTF-8, as it should be.
    const paired = await NameGenerator.create({ seed: 1, recipes: '[[race]]\nid = "d"\ncaption = "🐉"\nslots = [["Бор🐉"]]\n' });
    assert.equal(paired.generate("🐉"), "Бор🐉");
});

test("generateWithGender gives generate's name with its gender, and each race says whether it has female names", async () => {
    const book = '[[race]]\nid = "marked"\ncaption = "Меченые"\nslots = [["А"], ["б", { text = "в", female = true }]]\n'
        + 'nicknames = { male = [" М"], female = [" Ж"] }\n'
        + '[[race]]\nid = "plain"\ncaption = "Простые"\nslots = [["А"], ["б", "в"]]\nnicknames = [" П"]\n';
    const withGender = await NameGenerator.create({ seed: 4, recipes: book });
    const plain = await NameGenerator.create({ seed: 4, recipes: book });
    assert.deepEqual(withGender.races.map((race) => [race.id, race.hasFemaleNames]), [["marked", true], ["plain", false]]);
    const seen = new Set();
    for (let i = 0; i < 50; ++i) {
        for (const [race, nickname] of [["marked", true], ["marked", false], ["plain", true]]) {
            const made = withGender.generateWithGender(race, nickname);
            assert.equal(made.name, plain.generate(race, nickname));
            assert.equal(made.female, race === "marked" && made.name.startsWith("Ав"), made.name);
            if (nickname)
                assert.ok(made.name.endsWith(race === "plain" ? " П" : made.female ? " Ж" : " М"), made.name);
            seen.add(made.name);
        }
    }
    assert.ok(seen.has("Ав Ж") && seen.has("Аб М"), [...seen].join());
    assert.equal(withGender.generateWithGender(null, true), null);
    assert.equal(withGender.generate("plain"), plain.generate("plain"));

    const builtIn = await NameGenerator.create({ seed: 5 });
    const same = await NameGenerator.create({ seed: 5 });
    for (const race of builtIn.races) {
        assert.equal(typeof race.hasFemaleNames, "boolean");
        const made = builtIn.generateWithGender(race.id, true);
        assert.equal(made.name, same.generate(race.id, true));
        assert.ok(race.hasFemaleNames || !made.female, `${race.id}: ${made.name}`);
    }
    assert.throws(() => builtIn.generateWithGender("elves"), RangeError);
    assert.throws(() => builtIn.generateWithGender("horde", 1), TypeError);
});

test("a caption in any letter case names its race, as an id does", async () => {
    const byId = await NameGenerator.create({ seed: 9 });
    const byCaption = await NameGenerator.create({ seed: 9 });
    // A long s folds to s, as Unicode has it.
    for (const [id, caption] of [["alliance", "альянс"], ["night-elves", "НОЧНЫЕ ЭЛЬФЫ"], ["horde", "Орда"], ["undead", "нЕЖИТЬ"],
        ["night-elves", "NIGHT-ELVEſ"], ["horde", "HoRdE"]])
        for (const nickname of [false, true])
            assert.equal(byCaption.generate(caption, nickname), byId.generate(id, nickname), caption);
});

test("no race gives null and makes no draw", async () => {
    const names = await NameGenerator.create({ seed: 5 });
    const fresh = await NameGenerator.create({ seed: 5 });
    assert.equal(names.generate(null, true), null);
    assert.equal(names.generate("undead", true), fresh.generate("undead", true));
});

test("generators made together without a seed all differ", async () => {
    const generators = await Promise.all(Array.from({ length: 50 }, () => NameGenerator.create()));
    const sequences = generators.map((names) => Array.from({ length: 20 }, () => names.generate("alliance", true)).join());
    assert.equal(new Set(sequences).size, generators.length);
});

test("bad arguments throw errors that name the argument and say what was wrong", async () => {
    const names = await NameGenerator.create({ seed: 1 });
    const wasm = join(packageDir, "skaldrun.wasm");
    // A module that is WebAssembly but not the engine: no exports at all.
    const empty = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);
    const cases = [
        [() => NameGenerator.create({ seed: -1 }), RangeError, /options\.seed must be an integer from 0 to 4294967295, not -1$/],
        [() => NameGenerator.create({ seed: 4294967296 }), RangeError, /options\.seed .* not 4294967296$/],
        [() => NameGenerator.create({ seed: 1.5 }), RangeError, /not 1\.5$/],
        [() => NameGenerator.create({ seed: NaN }), RangeError, /not NaN$/],
        [() => NameGenerator.create({ seed: "42" }), TypeError, /options\.seed must be a number, not "42"$/],
        [() => NameGenerator.create({ seed: null }), TypeError, /options\.seed must be a number, not null$/],
        [() => NameGenerator.create({ seed: true }), TypeError, /options\.seed must be a number, not true$/],
        [() => NameGenerator.create({ seed: {} }), TypeError, /options\.seed must be a number, not an object$/],
        [() => NameGenerator.create({ seed: 42n }), TypeError, /options\.seed must be a number, not 42n$/],
        [() => NameGenerator.create(7), TypeError, /options must be an object, not 7$/],
        [() => NameGenerator.create(null), TypeError, /options must be an object, not null$/],
        [() => NameGenerator.create({ seed: 1, module: 7 }), TypeError, /options\.module must be a URL, .* not 7$/],
        [() => NameGenerator.create({ module: empty }), TypeError, /options\.module is not Skaldrun's engine: it has no memory, _initialize/],
        [() => NameGenerator.create({ module: new Uint8Array([1, 2, 3]) }), TypeError, /options\.module is not WebAssembly/],
        [() => NameGenerator.create({ module: seededNames }), TypeError, /options\.module from file:.*seeded-names\.txt is not WebAssembly/],
        [() => NameGenerator.create({ module: `${wasm}.missing` }), Error, /options\.module did not load from file:.*skaldrun\.wasm\.missing: ENOENT/],
        [() => NameGenerator.create({ module: "http://[::1" }), TypeError, /options\.module is neither a URL nor a path here: "http:\/\/\[::1"$/],
        [() => NameGenerator.create({ recipes: 5 }), TypeError,
            /options\.recipes must be a recipe file's text \(a string\) or its bytes \(a Uint8Array or an ArrayBuffer\), not 5$/],
        [() => NameGenerator.create({ recipes: null }), TypeError, /options\.recipes must be .* not null$/],
        [() => NameGenerator.create({ recipes: new Uint16Array(4) }), TypeError, /options\.recipes must be .* not an object$/],
        [() => NameGenerator.create({ recipes: new DataView(new ArrayBuffer(4)) }), TypeError, /options\.recipes must be .* not an object$/],
        [() => NameGenerator.create({ recipes: ["[[race]]"] }), TypeError, /options\.recipes must be .* not an array$/],
        [() => NameGenerator.create({ seed: 1.5, recipes: "" }), RangeError, /options\.seed .* not 1\.5$/],
        [() => NameGenerator.create({ recipes: "", module: wasm }), TypeError,
            /options\.module is not Skaldrun's engine for recipe books: it has no recipe_text_capacity, recipe_text/],
        [() => NameGenerator.create({ module: join(packageDir, "skaldrun-recipes.wasm") }), TypeError,
            /options\.module is not Skaldrun's engine: it is the engine for recipe books, which takes options\.recipes$/],
        [() => names.generate("elves"), RangeError, /no race is called "elves"; race must be alliance, night-elves, horde or undead, or the caption of one$/],
        [() => names.generate(""), RangeError, /no race is called ""/],
        [() => names.generate("x".repeat(1 << 20)), RangeError, new RegExp(`no race is called "${"x".repeat(40)}…";`)],
        [() => names.generate(3), TypeError, /race must be a string or null, not 3$/],
        [() => names.generate(undefined), TypeError, /race must be a string or null, not undefined$/],
        [() => names.generate("horde", "yes"), TypeError, /nickname must be true or false, not "yes"$/],
        [() => new NameGenerator(), TypeError, /NameGenerator\.create/],
    ];
    for (const [call, type, message] of cases)
        await assert.rejects(async () => call(), (error) => error.constructor === type && message.test(error.message)
            && error.message.length < 200, String(call));
});

test("the engine comes as a path or a file: URL, its bytes or its compiled module, and imports nothing", async () => {
    const wasm = join(packageDir, "skaldrun.wasm");
    const bytes = readFileSync(wasm);
    const module = new WebAssembly.Module(bytes);
    assert.deepEqual(WebAssembly.Module.imports(module), []);
    const expected = (await NameGenerator.create({ seed: 3 })).generate("horde", true);
    for (const source of [wasm, relative(process.cwd(), wasm), pathToFileURL(wasm), pathToFileURL(wasm).href, bytes,
        new Uint8Array(bytes).buffer, module])
        assert.equal((await NameGenerator.create({ seed: 3, module: source })).generate("horde", true), expected, String(source));
});

// The limits keep the parser's calls few enough for a browser's stack, which
// the WebAssembly shares with JavaScript: a key of 16 parts in a table of 16,
// holding tables nested 16 deep, each under a key of 16 parts.
test("the deepest text the limits let through is read on a script's stack, and told as any other", async () => {
    const key = Array.from({ length: 16 }, (_, i) => `k${i}`).join(".");
    let value = "1";
    for (let i = 0; i < 16; ++i)
        value = `{ ${key} = ${value} }`;
    await assert.rejects(NameGenerator.create({ recipes: `[${key}]\n${key} = ${value}\n` }), (error) => error instanceof RecipeError
        && error.line === 1 && error.column === 2 && error.message.startsWith("неизвестный ключ «k0»"));
});

test("the engine for recipe books comes as the other does, and only for a book", async () => {
    const recipesWasm = join(packageDir, "skaldrun-recipes.wasm");
    const bytes = readFileSync(recipesWasm);
    const module = new WebAssembly.Module(bytes);
    assert.deepEqual(WebAssembly.Module.imports(module), []);
    const dwarves = readFileSync(join(sourceDir, "docs/examples/dwarves.toml"), "utf8");
    const expected = (await NameGenerator.create({ seed: 3, recipes: dwarves })).generate("dwarves", true);
    for (const source of [recipesWasm, pathToFileURL(recipesWasm), bytes, module])
        assert.equal((await NameGenerator.create({ seed: 3, recipes: dwarves, module: source })).generate("dwarves", true), expected,
            String(source));

    // A copy of the package without the engine for books: generators of the
    // built-in races never look for it, and a book's says where it is missing.
    const bare = mkdtempSync(join(tmpdir(), "skaldrun-without-recipes-"));
    try {
        const bareDir = join(bare, "node_modules", "skaldrun");
        mkdirSync(bareDir, { recursive: true });
        execFileSync("tar", ["-xzf", process.env.SKALDRUN_PACKAGE, "-C", bareDir, "--strip-components=1"]);
        rmSync(join(bareDir, "skaldrun-recipes.wasm"));
        writeFileSync(join(bare, "program.mjs"), 'export { NameGenerator } from "skaldrun";\n');
        const { NameGenerator: WithoutBooks } = await import(pathToFileURL(join(bare, "program.mjs")));
        assert.equal((await WithoutBooks.create({ seed: 3 })).generate("horde", true),
            (await NameGenerator.create({ seed: 3 })).generate("horde", true));
        await assert.rejects(WithoutBooks.create({ recipes: dwarves }),
            (error) => error.constructor === Error && /skaldrun-recipes\.wasm did not load from file:.*skaldrun-recipes\.wasm: ENOENT/.test(error.message));
        assert.equal((await WithoutBooks.create({ seed: 3, recipes: dwarves, module: bytes })).generate("dwarves", true), expected);
    } finally {
        rmSync(bare, { recursive: true, force: true });
    }
});

test("require says to use import, and the engines' files are exported for bundlers", () => {
    const require = createRequire(join(project, "program.cjs"));
    assert.throws(() => require("skaldrun"), (error) => /ES module: load it with `import \{ NameGenerator \} from "skaldrun"`/.test(error.message)
        && /await import\("skaldrun"\)/.test(error.message));
    assert.equal(require.resolve("skaldrun/skaldrun.wasm"), join(packageDir, "skaldrun.wasm"));
    assert.equal(require.resolve("skaldrun/skaldrun-recipes.wasm"), join(packageDir, "skaldrun-recipes.wasm"));
});

test("the races are the engine's, as the declarations name them", async () => {
    const names = await NameGenerator.create({ seed: 1 });
    assert.deepEqual(names.races.map((race) => [race.id, race.caption]),
        [["alliance", "Альянс"], ["night-elves", "Ночные эльфы"], ["horde", "Орда"], ["undead", "Нежить"]]);
    const declarations = readFileSync(join(packageDir, "skaldrun.d.ts"), "utf8");
    const declared = declarations.match(/type RaceId = (.*);/)[1].split(" | ").map((id) => JSON.parse(id));
    assert.deepEqual(declared, names.races.map((race) => race.id));
});

test("the package says its licence and carries the text", () => {
    const manifest = JSON.parse(readFileSync(join(packageDir, "package.json"), "utf8"));
    assert.equal(manifest.license, "MIT");
    const licence = fileURLToPath(new URL("../../LICENSE", import.meta.url));
    assert.equal(readFileSync(join(packageDir, "LICENSE"), "utf8"), readFileSync(licence, "utf8"));
});
