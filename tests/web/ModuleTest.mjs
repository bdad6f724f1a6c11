// The npm package as another program meets it under node: installed from its
// tarball, imported by its name, giving the names skaldrun-names prints for
// the same seeds, and refusing bad arguments with a clear error.
// Usage: node --test ModuleTest.mjs, with SKALDRUN_PACKAGE set to the .tgz.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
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
    const entry = createRequire(join(project, "program.js")).resolve("skaldrun");
    ({ NameGenerator } = await import(pathToFileURL(entry)));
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

test("without a seed, each generator is seeded from the clock", async () => {
    const [first, second] = [await NameGenerator.create(), await NameGenerator.create()];
    const draw = (names) => Array.from({ length: 20 }, () => names.generate("alliance", true)).join();
    assert.notEqual(draw(first), draw(second));
});

test("bad arguments throw errors that say what was wrong", async () => {
    const names = await NameGenerator.create({ seed: 1 });
    const cases = [
        [() => NameGenerator.create({ seed: -1 }), RangeError, /seed must be an integer from 0 to 4294967295, not -1/],
        [() => NameGenerator.create({ seed: 4294967296 }), RangeError, /not 4294967296/],
        [() => NameGenerator.create({ seed: 1.5 }), RangeError, /not 1\.5/],
        [() => NameGenerator.create({ seed: "42" }), RangeError, /not "42"/],
        [() => NameGenerator.create(7), TypeError, /options must be an object/],
        [() => NameGenerator.create({ seed: 1, module: 7 }), TypeError, /module must be/],
        [() => names.generate("elves"), RangeError, /no race is called "elves"; the races are alliance, night-elves, horde, undead/],
        [() => names.generate(""), RangeError, /no race is called ""/],
        [() => names.generate("x".repeat(1000)), RangeError, /no race is called/],
        [() => names.generate(3), TypeError, /race must be a string or null, not 3/],
        [() => names.generate("horde", "yes"), TypeError, /nickname must be true or false, not "yes"/],
        [() => new NameGenerator(), TypeError, /NameGenerator\.create/],
    ];
    for (const [call, type, message] of cases)
        await assert.rejects(async () => call(), (error) => error instanceof type && message.test(error.message), String(call));
});

test("the races are the engine's, as the declarations name them", async () => {
    const names = await NameGenerator.create({ seed: 1 });
    assert.deepEqual(names.races.map((race) => [race.id, race.caption]),
        [["alliance", "Альянс"], ["night-elves", "Ночные эльфы"], ["horde", "Орда"], ["undead", "Нежить"]]);
    const declarations = readFileSync(join(packageDir, "skaldrun.d.ts"), "utf8");
    const declared = declarations.match(/type RaceId = (.*);/)[1].split(" | ").map((id) => JSON.parse(id));
    assert.deepEqual(declared, names.races.map((race) => race.id));
});

test("the engine comes in any of the forms the options allow, and imports only the clock", async () => {
    const wasm = readFileSync(join(packageDir, "skaldrun.wasm"));
    const module = new WebAssembly.Module(wasm);
    assert.deepEqual(WebAssembly.Module.imports(module), [{ module: "wasi_snapshot_preview1", name: "clock_time_get", kind: "function" }]);
    const expected = (await NameGenerator.create({ seed: 3 })).generate("horde", true);
    for (const source of [wasm, new Uint8Array(wasm).buffer, module, pathToFileURL(join(packageDir, "skaldrun.wasm"))])
        assert.equal((await NameGenerator.create({ seed: 3, module: source })).generate("horde", true), expected);
});

test("the package says its licence and carries the text", () => {
    const manifest = JSON.parse(readFileSync(join(packageDir, "package.json"), "utf8"));
    assert.equal(manifest.license, "MIT");
    const licence = fileURLToPath(new URL("../../LICENSE", import.meta.url));
    assert.equal(readFileSync(join(packageDir, "LICENSE"), "utf8"), readFileSync(licence, "utf8"));
});
