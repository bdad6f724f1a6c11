// The engine's host in browsers, workers and bundles for them: the engine
// fetched as the page's other files are, and seeds from Web Crypto.

// A string names a URL, relative to the page (or the worker) that asks.
export function urlOf(source) {
    return new URL(source, globalThis.document?.baseURI ?? globalThis.location?.href);
}

export async function compileFrom(url, name) {
    let response;
    try {
        response = await fetch(url);
    } catch (error) {
        throw new Error(`Skaldrun: ${name} did not load from ${url}: ${error.message}`, { cause: error });
    }
    if (!response.ok)
        throw new Error(`Skaldrun: ${name} did not load from ${url}: ${response.status} ${response.statusText}`);
    try {
        // Any static server will do; only the right type lets it compile as it arrives.
        if (response.headers.get("Content-Type")?.startsWith("application/wasm"))
            return await WebAssembly.compileStreaming(response);
        return await WebAssembly.compile(await response.arrayBuffer());
    } catch (error) {
        throw new TypeError(`Skaldrun: ${name} from ${url} is not WebAssembly (${error.message})`, { cause: error });
    }
}

export function randomSeed() {
    return crypto.getRandomValues(new Uint32Array(1))[0];
}
