// The book's editor, CodeMirror 6 as its documentation puts one together:
// line numbers, undo and redo, TOML's colours, the usual keys (Tab indents;
// Esc, then Tab, leaves; Ctrl+M makes Tab leave until pressed again; Ctrl+/
// comments lines out), the lint source that checks the book shortly after
// the last keystroke, and the page's own parts as extensions. The standard
// keys rather than CodeMirror's whole default set keep the workshop's first
// visit within its budget.
import { history, historyKeymap, indentWithTab, standardKeymap, toggleComment, toggleTabFocusMode } from "@codemirror/commands";
import { defaultHighlightStyle, StreamLanguage, syntaxHighlighting } from "@codemirror/language";
import { toml } from "@codemirror/legacy-modes/mode/toml";
import { linter, lintGutter, lintKeymap } from "@codemirror/lint";
import { EditorSelection, EditorState } from "@codemirror/state";
import { EditorView, highlightSpecialChars, keymap, lineNumbers } from "@codemirror/view";

// How long after the last keystroke the book is checked, in milliseconds.
export const CheckDelay = 150;

// parent: where the editor goes; nonce: what the page's policy allows its
// style sheets by; lint: the lint source; onChange(view) after each edit;
// onFile(file) for a file dropped onto it, the first of several.
export function createBookEditor({ parent, doc, nonce, lint, onChange, onFile }) {
    return new EditorView({
        parent,
        state: EditorState.create({
            doc,
            extensions: [
                lineNumbers(),
                highlightSpecialChars(),
                history(),
                StreamLanguage.define(toml),
                syntaxHighlighting(defaultHighlightStyle),
                keymap.of([...standardKeymap, ...historyKeymap, ...lintKeymap, indentWithTab,
                    { key: "Mod-/", run: toggleComment }, { key: "Mod-m", run: toggleTabFocusMode }]),
                linter(lint, { delay: CheckDelay }),
                lintGutter(),
                EditorView.cspNonce.of(nonce),
                EditorView.contentAttributes.of({ "aria-label": "Книга рас" }),
                EditorView.updateListener.of((update) => {
                    if (update.docChanged)
                        onChange(update.view);
                }),
                EditorView.domEventHandlers({
                    drop(event) {
                        const file = event.dataTransfer?.files[0];
                        if (file === undefined)
                            return false;
                        event.preventDefault();
                        onFile(file);
                        return true;
                    },
                }),
            ],
        }),
    });
}

// Puts a whole new text into the editor, as one step that undo takes back.
export function replaceText(view, text) {
    view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: text }, selection: EditorSelection.cursor(0) });
}

// The cursor on a place, in sight, with the focus in the editor.
export function putCursor(view, offset) {
    view.dispatch({ selection: EditorSelection.cursor(offset), scrollIntoView: true });
    view.focus();
}
