// Skaldrun's name engine: fantasy hero names for four races, the same for
// the same seed and calls on every platform.

/** The ids the races are called by, as the command line takes them. */
export type RaceId = "alliance" | "night-elves" | "horde" | "undead";

export interface Race {
    readonly id: RaceId;
    /** The caption of the race's radio button, in Russian. */
    readonly caption: string;
}

export interface CreateOptions {
    /** An integer from 0 to 4294967295. Without one, the generator is seeded from the clock. */
    seed?: number;
    /**
     * The engine's WebAssembly: where to load it from, its bytes, or the compiled module.
     * By default skaldrun.wasm beside this module.
     */
    module?: string | URL | ArrayBuffer | ArrayBufferView | WebAssembly.Module;
}

export declare class NameGenerator {
    private constructor();

    /** A generator of its own; throws a RangeError for a seed out of range. */
    static create(options?: CreateOptions): Promise<NameGenerator>;

    readonly races: readonly Race[];

    /**
     * A new name, with a nickname when asked. The race is an id or a caption,
     * in any letter case; anything else throws a RangeError.
     */
    generate(race: RaceId | (string & {}), nickname?: boolean): string;
    /** No race chosen: no name, and the generator draws nothing. */
    generate(race: null, nickname?: boolean): null;
}
