// The npm package as another program meets it under node: installed from its
// tarball, imported by its name, giving the names skaldrun-names prints for
// the same seeds, refusing bad arguments with a clear error, and telling
// CommonJS how to load it.
// Usage: node --test ModuleTest.mjs, with SKALDRUN_PACKAGE set to the .tgz.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";
import { parseArgs } from "node:util";

const seededNames = fileURLToPath(new URL("../cli/seeded-names.txt", import.meta.url));
let project;
let packageDir;
let NameGenerator;

before(async () => {
    project = mkdtempSync(join(tmpdir(), "skaldrun-module-"));
    packageDir = join(project, "node_modules", "skaldrun");
    mkdirSync(packageDir, { recursive: true });
    execFileSync("tar", ["-xzf", process.env.SKALDRUN_PACKAGE, "-C", packageDir, "--strip-components=1"]);
    // A program of the project's own, which imports the package by its name.
    writeFileSync(join(project, "program.mjs"), 'export { NameGenerator } from "skaldrun";\n');
    ({ NameGenerator } = await import(pathToFileURL(join(project, "program.mjs"))));
});

after(() => rmSync(project, { recursive: true, force: true }));

// What skaldrun-names prints for one line of its arguments.
async function namesFor(argumentLine) {
    const { values } = parseArgs({
        args: argumentLine.split(" "),
        options: { race: { type: "string" }, nickname: { type: "boolean" }, count: { type: "string" }, seed: { type: "string" } },
    });
    const names = await NameGenerator.create({ seed: Number(values.seed) });
    const printed = [];
    for (let i = 0; i < Number(values.count); ++i)
        printed.push(names.generate(values.race, values.nickname ?? false) + "\n");
    return printed.join("");
}

test("every block of seeded-names.txt, byte for byte", async () => {
    const expected = readFileSync(seededNames, "utf8");
    const blocks = [];
    for (const block of expected.split("\n\n")) {
        const argumentLine = block.slice(0, block.indexOf("\n"));
        blocks.push(argumentLine + "\n" + (await namesFor(argumentLine)));
    }
    assert.ok(blocks.length >= 8, `read ${blocks.length} blocks`);
    assert.equal(blocks.join("\n"), expected);
});

test("a caption in any letter case names its race, as an id does", async () => {
    const byId = await NameGenerator.create({ seed: 9 });
    const byCaption = await NameGenerator.create({ seed: 9 });
    for (const [id, caption] of [["alliance", "альянс"], ["night-elves", "НОЧНЫЕ ЭЛЬФЫ"], ["horde", "Орда"], ["undead", "нЕЖИТЬ"]])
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

test("require says to use import, and the engine's file is exported for bundlers", () => {
    const require = createRequire(join(project, "program.cjs"));
    assert.throws(() => require("skaldrun"), (error) => /ES module: load it with `import \{ NameGenerator \} from "skaldrun"`/.test(error.message)
        && /await import\("skaldrun"\)/.test(error.message));
    assert.equal(require.resolve("skaldrun/skaldrun.wasm"), join(packageDir, "skaldrun.wasm"));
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
