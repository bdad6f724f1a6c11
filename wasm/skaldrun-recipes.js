// The part of the package that reads recipe books, imported only when a
// generator is made from one: the engine that holds the recipe loader,
// skaldrun-recipes.wasm, which generators of the built-in races never fetch,
// described as skaldrun.js describes the other, and the reading of a book.
import { compileFrom } from "#host";

import { RecipeError } from "./skaldrun.js";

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

// Reads the book of a recipe file's text into the engine, or throws the
// loader's RecipeError.
export function read(engine, text) {
    const bytes = new TextEncoder().encode(text);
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
