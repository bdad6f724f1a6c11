// The editor's lint source: the book read by the engine's own loader, the
// command line's, so that there is one set of rules and messages. A refused
// book becomes one diagnostic at the loader's line and column; a read one,
// a generator of its races.
import { NameGenerator, RecipeError } from "skaldrun";

// The editor's offset of a line and a column, both from 1, the column in
// characters (code points, as the loader counts them), kept within the text.
export function offsetOf(doc, line, column) {
    const { from, text } = doc.line(Math.min(Math.max(line, 1), doc.lines));
    let offset = 0;
    for (let left = column - 1; left > 0 && offset < text.length; --left)
        offset += text.codePointAt(offset) > 0xffff ? 2 : 1;
    return from + offset;
}

// What the underline covers from a place: a quoted text whole, else the
// word or value that starts there, at least one character of the line.
function extentAt(doc, offset) {
    const line = doc.lineAt(offset);
    const rest = line.text.slice(offset - line.from);
    const token = /^"(?:[^"\\]|\\.)*"?|^[^\s,[\]{}=]+/.exec(rest)?.[0] ?? rest.slice(0, 1);
    return offset + token.length;
}

// book(doc): what to read, the editor's text or the bytes of a file opened
// and not yet edited; seed(), the names'. onRead(generator, recipes, seed)
// and onRefused(error, from)
// hear the outcome, unless the text has changed since; onFailed(error), an
// engine that did not load.
export function bookLinter({ book, seed, onRead, onRefused, onFailed }) {
    return async (view) => {
        const { doc } = view.state;
        const recipes = book(doc);
        const wanted = seed();
        let generator;
        try {
            generator = await NameGenerator.create({ seed: wanted, recipes });
        } catch (error) {
            if (!(error instanceof RecipeError)) {
                onFailed(error);
                return [];
            }
            const from = offsetOf(doc, error.line, error.column);
            if (view.state.doc === doc)
                onRefused(error, from);
            return [{ from, to: extentAt(doc, from), severity: "error", message: error.message }];
        }
        if (view.state.doc === doc)
            onRead(generator, recipes, wanted);
        return [];
    };
}
