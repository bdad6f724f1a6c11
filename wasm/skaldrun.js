// Skaldrun's name engine, compiled to WebAssembly, for browsers and node: a
// seed and the same calls give the same names as every other build of it.

const unseeded = Symbol("unseeded");
let defaultModule;

// Compiled once, whoever asks: each generator is an instance of its own.
function compile(source) {
    if (source instanceof WebAssembly.Module)
        return source;
    if (source instanceof ArrayBuffer || ArrayBuffer.isView(source))
        return WebAssembly.compile(source);
    if (typeof source !== "string" && !(source instanceof URL))
        throw new TypeError(`Skaldrun: module must be a URL, the engine's bytes or a WebAssembly.Module, not ${describe(source)}`);
    return load(new URL(source, globalThis.document?.baseURI));
}

async function load(url) {
    if (url.protocol === "file:") {
        const { readFile } = await import("node:fs/promises");
        return WebAssembly.compile(await readFile(url));
    }
    const response = await fetch(url);
    if (!response.ok)
        throw new Error(`Skaldrun: the engine did not load from ${url}: ${response.status} ${response.statusText}`);
    // Any static server will do; only the right type lets it compile as it arrives.
    if (response.headers.get("Content-Type")?.startsWith("application/wasm"))
        return WebAssembly.compileStreaming(response);
    return WebAssembly.compile(await response.arrayBuffer());
}

function defaultEngine() {
    defaultModule ??= load(new URL("skaldrun.wasm", import.meta.url)).catch((error) => {
        defaultModule = undefined;
        throw error;
    });
    return defaultModule;
}

async function instantiate(module) {
    let memory;
    const instance = await WebAssembly.instantiate(await module, {
        // All the engine asks of its host: the time, to seed from.
        wasi_snapshot_preview1: {
            clock_time_get(clock, precision, resultAddress) {
                const nanoseconds = BigInt(Math.round((performance.timeOrigin + performance.now()) * 1e6));
                new DataView(memory.buffer).setBigUint64(resultAddress, nanoseconds, true);
                return 0;
            },
        },
    });
    memory = instance.exports.memory;
    instance.exports._initialize();
    return instance.exports;
}

function describe(value) {
    return typeof value === "string" ? JSON.stringify(value) : typeof value === "object" ? "an object" : String(value);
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
            races.push(Object.freeze({ id, caption: this.#text(engine.race_name(index, 1)) }));
        }
        this.#races = Object.freeze(races);
    }

    // seed: an integer from 0 to 4294967295; without one, from the clock.
    static async create(options = {}) {
        if (options === null || typeof options !== "object")
            throw new TypeError(`Skaldrun: the options must be an object, not ${describe(options)}`);
        const { seed, module } = options;
        if (seed !== undefined && !(Number.isInteger(seed) && seed >= 0 && seed <= 0xffffffff))
            throw new RangeError(`Skaldrun: the seed must be an integer from 0 to 4294967295, not ${describe(seed)}`);
        const engine = await instantiate(module === undefined ? defaultEngine() : compile(module));
        if (seed === undefined)
            engine.seed_from_clock();
        else
            engine.seed(seed);
        return new NameGenerator(unseeded, engine);
    }

    // Each race's id and the caption of its radio button.
    get races() {
        return this.#races;
    }

    // A new name of the race an id or a caption names, in any letter case;
    // null for no race (null), which makes no draw.
    generate(race, nickname = false) {
        if (typeof nickname !== "boolean")
            throw new TypeError(`Skaldrun: nickname must be true or false, not ${describe(nickname)}`);
        if (race === null)
            return null;
        if (typeof race !== "string")
            throw new TypeError(`Skaldrun: the race must be a string or null, not ${describe(race)}`);
        const code = this.#engine.race_named(this.#put(race));
        if (code === 0) {
            const known = this.#races.map((known) => known.id).join(", ");
            throw new RangeError(`Skaldrun: no race is called ${describe(race)}; the races are ${known}`);
        }
        return this.#text(this.#engine.generate(code, nickname ? 1 : 0));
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
