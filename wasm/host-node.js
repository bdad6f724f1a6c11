// The engine's host under node: files read from disk, paths taken as node's
// own functions take them, and seeds from node's Web Crypto, which node 18
// does not yet put on globalThis.
import { webcrypto } from "node:crypto";
import { readFile } from "node:fs/promises";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

import { compileFrom as fetchAndCompile } from "./host-browser.js";

// A scheme of two letters or more; one letter is a Windows drive.
const withScheme = /^[a-z][a-z0-9+.-]+:/i;

export function urlOf(source) {
    if (source instanceof URL)
        return source;
    return withScheme.test(source) ? new URL(source) : pathToFileURL(resolve(source));
}

export async function compileFrom(url, name) {
    if (url.protocol !== "file:")
        return fetchAndCompile(url, name);
    let bytes;
    try {
        bytes = await readFile(url);
    } catch (error) {
        // Less node's ", open '/the/path'", which the URL already says.
        const why = error.message.replace(/, \w+ '.*'$/, "");
        throw new Error(`Skaldrun: ${name} did not load from ${url}: ${why}`, { cause: error });
    }
    try {
        return await WebAssembly.compile(bytes);
    } catch (error) {
        throw new TypeError(`Skaldrun: ${name} from ${url} is not WebAssembly (${error.message})`, { cause: error });
    }
}

export function randomSeed() {
    return webcrypto.getRandomValues(new Uint32Array(1))[0];
}
