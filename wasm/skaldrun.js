// Skaldrun's name engine, compiled to WebAssembly, for browsers, bundlers and
// node: a seed and the same calls give the same names as every other build
// of it. What differs between hosts (how a file is read, where random seeds
// come from) is in the module that "#host" names for each of them.
import { compileFrom, randomSeed, urlOf } from "#host";

export { RecipeError } from "./recipe-error.js";

const unseeded = Symbol("unseeded");
// What both engines export, all of which this module uses.
const engineExports = ["memory", "_initialize", "text_buffer", "text_capacity", "seed", "race_named", "race_name",
    "race_has_female_names", "generate", "name_gender"];
// Quoted values are cut to this many characters in a message.
const quotedLength = 40;
let defaultModule;

function describe(value) {
    switch (typeof value) {
    case "string":
        return JSON.stringify(value.length > quotedLength ? `${value.slice(0, quotedLength)}…` : value);
    case "bigint":
        return `${value}n`;
    case "symbol":
        return "a symbol";
    case "function":
        return "a function";
    case "object":
        return value === null ? "null" : Array.isArray(value) ? "an array" : "an object";
    default:
        return String(value);
    }
}

// Compiled once, whoever asks: each generator is an instance of its own.
// `name` is the argument the module came as, for the messages.
async function compile(source, name) {
    if (source instanceof WebAssembly.Module)
        return source;
    if (source instanceof ArrayBuffer || ArrayBuffer.isView(source)) {
        try {
            return await WebAssembly.compile(source);
        } catch (error) {
            throw new TypeError(`Skaldrun: ${name} is not WebAssembly (${error.message})`, { cause: error });
        }
    }
    if (typeof source !== "string" && !(source instanceof URL))
        throw new TypeError(`Skaldrun: ${name} must be a URL, the engine's bytes or a WebAssembly.Module, not ${describe(source)}`);
    let url;
    try {
        url = urlOf(source);
    } catch (error) {
        throw new TypeError(`Skaldrun: ${name} is neither a URL nor a path here: ${describe(String(source))}`, { cause: error });
    }
    return compileFrom(url, name);
}

// The engine of the built-in races; skaldrun-recipes.js describes the other
// in the same terms. The other exports all of this one's, so it is told
// apart by what it has besides, which this one must not have.
const builtInEngine = {
    engineFile: "skaldrun.wasm",
    engineTitle: "Skaldrun's engine",
    engineExports: [],
    otherEngine: { exportName: "read_recipes", title: "the engine for recipe books, which takes options.recipes" },
    // The engine beside this module, where bundlers find it too.
    compileEngine() {
        defaultModule ??= compileFrom(new URL("./skaldrun.wasm", import.meta.url), "skaldrun.wasm").catch((error) => {
            defaultModule = undefined;
            throw error;
        });
        return defaultModule;
    },
    read() {},
};

// An instance of a module that imports nothing and exports at least what
// this module uses of it, and is not the other engine; `name` says which
// module it is in a message, and `kind` which engine it should have been.
async function instantiate(module, name, kind) {
    const needed = [...engineExports, ...kind.engineExports];
    const imports = WebAssembly.Module.imports(module).map((entry) => `${entry.module}.${entry.name}`);
    const exported = new Set(WebAssembly.Module.exports(module).map((entry) => entry.name));
    const missing = needed.filter((entry) => !exported.has(entry));
    let why;
    if (imports.length > 0)
        why = `it imports ${imports.join(", ")}`;
    else if (missing.length > 0)
        why = `it has no ${missing.join(", ")}`;
    else if (kind.otherEngine !== undefined && exported.has(kind.otherEngine.exportName))
        why = `it is ${kind.otherEngine.title}`;
    if (why !== undefined)
        throw new TypeError(`Skaldrun: ${name} is not ${kind.engineTitle}: ${why}`);
    const instance = await WebAssembly.instantiate(module, {});
    instance.exports._initialize();
    return instance.exports;
}

export class NameGenerator {
    #engine;
    #races;

    constructor(token, engine) {
        if (token !== unseeded)
            throw new TypeError("Skaldrun: make a NameGenerator with `await NameGenerator.create()`");
        this.#engine = engine;
        const races = [];
        for (let index = 0; ; ++index) {
            const id = this.#text(engine.race_name(index, 0));
            if (id === null)
                break;
            races.push(Object.freeze({ id, caption: this.#text(engine.race_name(index, 1)),
                hasFemaleNames: engine.race_has_female_names(index) === 1 }));
        }
        this.#races = Object.freeze(races);
    }

    // seed: an integer from 0 to 4294967295; without one, a random one.
    // recipes: a recipe file's text or its bytes, whose races the generator's are.
    static async create(options = {}) {
        if (options === null || typeof options !== "object")
            throw new TypeError(`Skaldrun: options must be an object, not ${describe(options)}`);
        const { seed, module, recipes } = options;
        if (seed !== undefined && typeof seed !== "number")
            throw new TypeError(`Skaldrun: options.seed must be a number, not ${describe(seed)}`);
        if (seed !== undefined && !(Number.isInteger(seed) && seed >= 0 && seed <= 0xffffffff))
            throw new RangeError(`Skaldrun: options.seed must be an integer from 0 to 4294967295, not ${describe(seed)}`);
        if (recipes !== undefined && typeof recipes !== "string" && !(recipes instanceof Uint8Array) && !(recipes instanceof ArrayBuffer))
            throw new TypeError("Skaldrun: options.recipes must be a recipe file's text (a string) or its bytes "
                + `(a Uint8Array or an ArrayBuffer), not ${describe(recipes)}`);
        // The loader and its engine come only for a book.
        const kind = recipes === undefined ? builtInEngine : await import("./skaldrun-recipes.js");
        const compiled = module === undefined ? kind.compileEngine() : compile(module, "options.module");
        const engine = await instantiate(await compiled, module === undefined ? kind.engineFile : "options.module", kind);
        kind.read(engine, recipes);
        engine.seed(seed ?? randomSeed());
        return new NameGenerator(unseeded, engine);
    }

    // Each race's id, the caption of its radio button and whether some of its names are female.
    get races() {
        return this.#races;
    }

    // A new name of the race an id or a caption names, in any letter case;
    // null for no race (null), which makes no draw.
    generate(race, nickname = false) {
        const code = this.#raceCode(race, nickname);
        return code === null ? null : this.#text(this.#engine.generate(code, nickname ? 1 : 0));
    }

    // The same name with its gender, which picked its nickname: { name, female }.
    generateWithGender(race, nickname = false) {
        const code = this.#raceCode(race, nickname);
        if (code === null)
            return null;
        const name = this.#text(this.#engine.generate(code, nickname ? 1 : 0));
        return { name, female: this.#engine.name_gender() === 1 };
    }

    // The engine's code of the race asked for, null for no race.
    #raceCode(race, nickname) {
        if (typeof nickname !== "boolean")
            throw new TypeError(`Skaldrun: nickname must be true or false, not ${describe(nickname)}`);
        if (race === null)
            return null;
        if (typeof race !== "string")
            throw new TypeError(`Skaldrun: race must be a string or null, not ${describe(race)}`);
        const code = this.#engine.race_named(this.#put(race));
        if (code === 0)
            throw new RangeError(`Skaldrun: no race is called ${describe(race)}; race must be ${this.#choices()}`);
        return code;
    }

    // What a race may be: the ids listed while they are few.
    #choices() {
        const ids = this.#races.map((known) => known.id);
        if (ids.length > 8)
            return `the id or the caption of one of the ${ids.length} races`;
        const listed = ids.length === 1 ? ids[0] : `${ids.slice(0, -1).join(", ")} or ${ids.at(-1)}`;
        return `${listed}, or the caption of one`;
    }

    // Memory may have grown since the last call, so every view is new.
    #buffer() {
        const engine = this.#engine;
        return new Uint8Array(engine.memory.buffer, engine.text_buffer(), engine.text_capacity());
    }

    #put(text) {
        const { read, written } = new TextEncoder().encodeInto(text, this.#buffer());
        return read === text.length ? written : -1;
    }

    #text(length) {
        return length < 0 ? null : new TextDecoder().decode(this.#buffer().subarray(0, length));
    }
}
