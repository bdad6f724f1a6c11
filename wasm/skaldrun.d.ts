// Skaldrun's name engine: fantasy hero names for four races, the same for
// the same seed and calls on every platform.

/** The ids the races are called by, as the command line takes them. */
export type RaceId = "alliance" | "night-elves" | "horde" | "undead";

export interface Race {
    readonly id: RaceId;
    /** The caption of the race's radio button, in Russian. */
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
     * The engine's WebAssembly: where to load it from (a URL, or under node a
     * path), its bytes, or the compiled module. By default skaldrun.wasm
     * beside this module.
     */
    module?: string | HostUrl | ArrayBuffer | ArrayBufferView | CompiledModule;
}

export declare class NameGenerator {
    private constructor();

    /**
     * A generator of its own. Throws a TypeError for an argument of the wrong
     * type, a RangeError for a seed out of range, and an Error when the
     * engine does not load.
     */
    static create(options?: CreateOptions): Promise<NameGenerator>;

    readonly races: readonly Race[];

    /**
     * A new name, with a nickname when asked. The race is an id or a caption,
     * in any letter case; anything else throws a RangeError.
     */
    generate(race: RaceId | (string & {}), nickname?: boolean): string;
    /** No race chosen: no name, and the generator draws nothing. */
    generate(race: null, nickname?: boolean): null;
    /** A race that may not have been chosen yet. */
    generate(race: RaceId | (string & {}) | null, nickname?: boolean): string | null;
}
