// The error of a recipe file's text that the loader refused, in a module of
// its own, so that both parts of the package take it from one place.

// Where the text went wrong, from 1 (the column in characters), and the
// loader's message, in Russian.
export class RecipeError extends Error {
    constructor(message, line, column) {
        super(message);
        this.name = "RecipeError";
        this.line = line;
        this.column = column;
    }
}
