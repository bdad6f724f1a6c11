// What the workshop keeps in the browser's localStorage, so that nothing
// typed is lost to a reload or a closed tab: the person's own draft, and
// apart from it a book opened from a link, with any edits to it, which
// therefore never overwrites the draft. Each is { text, fileName }; the
// shared book also remembers the fragment it came from.
const draftKey = "skaldrun-workshop-draft";
const sharedKey = "skaldrun-workshop-shared";

function read(key) {
    try {
        const kept = JSON.parse(localStorage.getItem(key));
        return typeof kept?.text === "string" && typeof kept.fileName === "string" ? kept : null;
    } catch {
        return null;
    }
}

// Throws what the browser throws when it keeps nothing (storage full or off).
function write(key, value) {
    if (value === null)
        localStorage.removeItem(key);
    else
        localStorage.setItem(key, JSON.stringify(value));
}

export const readDraft = () => read(draftKey);

export function keepDraft(book) {
    write(draftKey, book && { text: book.text, fileName: book.fileName });
}

// The shared book as last kept, if it came from this fragment.
export function readShared(fragment) {
    const kept = read(sharedKey);
    return kept?.fragment === fragment ? kept : null;
}

export function keepShared(fragment, book) {
    write(sharedKey, book && { fragment, text: book.text, fileName: book.fileName });
}
