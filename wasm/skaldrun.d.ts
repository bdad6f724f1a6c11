// Skaldrun's name engine: fantasy hero names for four races, or for the
// races of a recipe file, the same for the same seed and calls on every
// platform.

/** The ids the built-in races are called by, as the command line takes them. */
export type RaceId = "alliance" | "night-elves" | "horde" | "undead";

/** A race: a built-in one, whose id is a RaceId, or a recipe file's, whose id is any the file gives. */
export interface Race<Id extends string = RaceId> {
    readonly id: Id;
    /** The caption a window shows for the race, for the built-in ones that of its radio button, in Russian. */
    readonly caption: string;
}

// The host's URL and WebAssembly.Module where the program's libraries declare
// them (the DOM's, node's), and nothing where they do not, so that these
// declarations compile with any "lib".
type HostUrl = typeof globalThis extends { URL: { prototype: infer Url } } ? Url : never;
type CompiledModule = typeof globalThis extends { WebAssembly: { Module: { prototype: infer Module } } } ? Module : never;

export interface CreateOptions {
    /** An integer from 0 to 4294967295. Without one, the generator takes a random seed of its own. */
    seed?: number;
    /**
     * The text of a recipe file (TOML, as docs/recipes.md describes it, with
     * its limits): the generator's races are then the file's, and only the
     * file's. The same seed, text and calls give the same names as
     * `skaldrun-names --recipes FILE --seed S`. A text the loader refuses
     * throws a RecipeError. The file is read by the engine's own loader, in
     * a second module, skaldrun-recipes.wasm, which is fetched only when
     * recipes are given.
     */
    recipes?: string;
    /**
     * The engine's WebAssembly: where to load it from (a URL, or under node a
     * path), its bytes, or the compiled module. By default skaldrun.wasm
     * beside this module, or with recipes skaldrun-recipes.wasm.
     */
    module?: string | HostUrl | ArrayBuffer | ArrayBufferView | CompiledModule;
}

/** A recipe file's text that the loader refused, with where and why, as the command line tells it. */
export declare class RecipeError extends Error {
    readonly name: "RecipeError";
    /** The line the loader refused the text at, from 1. */
    readonly line: number;
    /** The column, from 1, in characters (code points, not UTF-16 units). */
    readonly column: number;
    /**
     * What is wrong and what to change, in Russian: the words that
     * `skaldrun-names` writes after "FILE:LINE:COLUMN: " for the same file.
     */
    readonly message: string;
}

/** A generator of names of the built-in races (RaceId), or of a recipe file's (string). */
export declare class NameGenerator<Id extends string = RaceId> {
    private constructor();

    /**
     * A generator of its own. Throws a TypeError for an argument of the wrong
     * type, a RangeError for a seed out of range, a RecipeError for recipes
     * that the loader refuses, and an Error when the engine does not load.
     */
    static create(options?: CreateOptions & { recipes?: undefined }): Promise<NameGenerator>;
    /** A generator of the races of a recipe file. */
    static create(options: CreateOptions & { recipes: string }): Promise<NameGenerator<string>>;
    /** A generator whose recipes may or may not be given. */
    static create(options?: CreateOptions): Promise<NameGenerator<string>>;

    /** The races in the order of their file, with their ids and captions. */
    readonly races: readonly Race<Id>[];

    /**
     * A new name, with a nickname when asked. The race is an id or a caption,
     * in any letter case; anything else throws a RangeError.
     */
    generate(race: Id | (string & {}), nickname?: boolean): string;
    /** No race chosen: no name, and the generator draws nothing. */
    generate(race: null, nickname?: boolean): null;
    /** A race that may not have been chosen yet. */
    generate(race: Id | (string & {}) | null, nickname?: boolean): string | null;
}
