// The part of the package that reads recipe books, imported only when a
// generator is made from one: the engine that holds the recipe loader,
// skaldrun-recipes.wasm, which generators of the built-in races never fetch,
// described as skaldrun.js describes the other, and the reading of a book.
import { compileFrom } from "#host";

import { RecipeError } from "./recipe-error.js";

export const engineFile = "skaldrun-recipes.wasm";
export const engineTitle = "Skaldrun's engine for recipe books";
// What this engine exports besides what both do, all of which this module uses.
export const engineExports = ["recipe_text_capacity", "recipe_text", "read_recipes", "recipe_error", "recipe_error_message"];
let defaultModule;

// The engine beside this module, where bundlers find it too.
export function compileEngine() {
    defaultModule ??= compileFrom(new URL("./skaldrun-recipes.wasm", import.meta.url), engineFile).catch((error) => {
        defaultModule = undefined;
        throw error;
    });
    return defaultModule;
}

// A surrogate without its other half, which no UTF-8 can hold.
const loneSurrogate = /([\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF])/;

// The UTF-8 of a string as it stands: a lone surrogate becomes the three
// bytes that encode its value, which the engine refuses as not UTF-8 where
// it stands, instead of the U+FFFD that TextEncoder would quietly put there.
function bytesOf(text) {
    const encoder = new TextEncoder();
    if (!loneSurrogate.test(text))
        return encoder.encode(text);
    // Split at each lone surrogate, which the split keeps at the odd places.
    const parts = text.split(loneSurrogate).map((part, index) => {
        if (index % 2 === 0)
            return encoder.encode(part);
        const unit = part.charCodeAt(0);
        return Uint8Array.of(0xe0 | (unit >> 12), 0x80 | ((unit >> 6) & 0x3f), 0x80 | (unit & 0x3f));
    });
    const bytes = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
    let at = 0;
    for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
    }
    return bytes;
}

// Reads the book of a recipe file's text, or of its bytes, into the engine,
// or throws the loader's RecipeError. Bytes are checked by the engine as the
// command line checks a file's.
export function read(engine, recipes) {
    const bytes = typeof recipes === "string" ? bytesOf(recipes) : recipes instanceof ArrayBuffer ? new Uint8Array(recipes) : recipes;
    // The engine reads no more of a text than it needs to refuse it as too long.
    const length = Math.min(bytes.length, engine.recipe_text_capacity());
    // Made room for first: the memory may grow, and each view is taken after.
    const at = engine.recipe_text(length);
    new Uint8Array(engine.memory.buffer, at, length).set(bytes.subarray(0, length));
    let accepted;
    try {
        accepted = engine.read_recipes() === 1;
    } catch (error) {
        throw new Error(`Skaldrun: the engine broke down reading options.recipes (${error.message})`, { cause: error });
    }
    if (accepted)
        return;
    const message = new Uint8Array(engine.memory.buffer, engine.recipe_error_message(), engine.recipe_error(2));
    throw new RecipeError(new TextDecoder().decode(message), engine.recipe_error(0), engine.recipe_error(1));
}
