// A book carried in an address's fragment, which no server sees: its UTF-8
// text deflated by the browser's own CompressionStream, in base64url, after
// "#book=".
const prefix = "#book=";
// The longest address a book is put into: some places that pass links on
// cut longer ones.
export const LongestLink = 16000;
// Far past any book the engine reads: a forged link that inflates further is
// refused before it fills the memory.
const largestBook = 4 * 1024 * 1024;

export class DamagedLink extends Error {}

async function collect(stream, limit = Infinity) {
    const chunks = [];
    let length = 0;
    for (const reader = stream.getReader(); ;) {
        const { done, value } = await reader.read();
        if (done)
            break;
        length += value.length;
        if (length > limit) {
            await reader.cancel();
            throw new DamagedLink("the book inflates past any the engine reads");
        }
        chunks.push(value);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
    }
    return bytes;
}

function base64url(bytes) {
    let binary = "";
    for (let at = 0; at < bytes.length; at += 0x8000)
        binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
    return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function fromBase64url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text))
        throw new DamagedLink("not base64url");
    try {
        return Uint8Array.from(atob(text.replace(/-/g, "+").replace(/_/g, "/")), (c) => c.charCodeAt(0));
    } catch (error) {
        throw new DamagedLink(error.message);
    }
}

// The address of this page with the book in its fragment.
export async function addressWithBook(text) {
    const deflated = new Blob([new TextEncoder().encode(text)]).stream().pipeThrough(new CompressionStream("deflate-raw"));
    const address = new URL(location.href);
    address.hash = prefix + base64url(await collect(deflated));
    return address.href;
}

// Whether a fragment carries a book.
export const isBookFragment = (hash) => hash.startsWith(prefix);

// The text of the book a fragment carries; DamagedLink when it cannot be read.
export async function bookOfFragment(hash) {
    const bytes = fromBase64url(hash.slice(prefix.length));
    const inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
    let text;
    try {
        text = new TextDecoder("utf-8", { fatal: true }).decode(await collect(inflated, largestBook));
    } catch (error) {
        throw error instanceof DamagedLink ? error : new DamagedLink(error.message);
    }
    return text;
}
