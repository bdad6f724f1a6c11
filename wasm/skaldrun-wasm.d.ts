// The engines' files, skaldrun/skaldrun.wasm and
// skaldrun/skaldrun-recipes.wasm, as a bundler that copies a file it is
// asked to import hands it over: as the file's address in the bundle.

/**
 * Where the bundle has the engine's file, relative to the importing module,
 * as esbuild's `file` loader and webpack's asset modules give it; hand it to
 * `NameGenerator.create({ module: new URL(engine, import.meta.url) })`.
 */
declare const engine: string;
export default engine;
