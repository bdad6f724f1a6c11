// Builds the recipe workshop into a site that BuildSite.mjs is making:
// workshop.html, its style sheet, its script bundled with CodeMirror and the
// engine's package, the engine for recipe books beside it, and the books it
// starts from, copied from where they live in the sources.
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { build } from "esbuild";

import { ClassicScript } from "../ClassicScript.mjs";

const source = dirname(fileURLToPath(import.meta.url));
const sources = join(source, "..", "..", "..");
// The site's name for each book, and where it comes from.
export const StartBooks = {
    "books/dwarves.toml": join(sources, "docs", "examples", "dwarves.toml"),
    "books/races.toml": join(sources, "generation", "races.toml"),
    "books/empty.toml": join(source, "books", "empty.toml"),
};

// Whether a file of the site is the workshop's alone, which the offline copy
// keeps apart from the main page's.
export const isWorkshopFile = (file) => /^workshop\.|^books\//.test(file) || file === "skaldrun-recipes.wasm";

// The workshop imports the engine by its package's name, from the package
// this build made, the part for recipe books with it.
function packageModules(packageDir) {
    return {
        name: "package-modules",
        setup(bundler) {
            bundler.onResolve({ filter: /^skaldrun$/ }, () => ({ path: join(packageDir, "skaldrun.js") }));
        },
    };
}

async function script(packageDir) {
    const { outputFiles: [bundle], metafile } = await build({
        ...ClassicScript, entryPoints: [join(source, "Workshop.js")], write: false, outfile: "workshop.js", metafile: true,
        plugins: [packageModules(packageDir)],
    });
    return { bundle: bundle.contents, metafile };
}

// out: the site's folder; packageDir: the npm package's staged folder;
// escapeHtml and applicationTitle as BuildSite.mjs has them. Resolves to
// the metafile of the workshop's script.
export async function buildWorkshop({ out, packageDir, applicationTitle, escapeHtml }) {
    const { bundle, metafile } = await script(packageDir);
    const css = readFileSync(join(source, "workshop.css"));
    const page = readFileSync(join(source, "workshop.html"), "utf8");
    // A static site cannot give each response a nonce of its own; this one,
    // made from the workshop's files, lets the editor's run-time style
    // sheets through the page's policy, and styles from nowhere else.
    const nonce = createHash("sha256").update(bundle).update(css).update(page).digest("base64url").slice(0, 22);
    writeFileSync(join(out, "workshop.js"), bundle);
    writeFileSync(join(out, "workshop.css"), css);
    writeFileSync(join(out, "workshop.html"), page.replaceAll("@STYLE_NONCE@", nonce)
        .replace("@APPLICATION_TITLE@", escapeHtml(applicationTitle)));
    copyFileSync(join(packageDir, "skaldrun-recipes.wasm"), join(out, "skaldrun-recipes.wasm"));
    mkdirSync(join(out, "books"));
    for (const [name, file] of Object.entries(StartBooks))
        copyFileSync(file, join(out, name));
    return metafile;
}
