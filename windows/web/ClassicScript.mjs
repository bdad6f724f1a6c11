// How each page's script is bundled for the site: one classic script, which
// a page opened from disk can load where it cannot load modules, minified,
// with the engines it does not carry found beside the page.
export const ClassicScript = {
    bundle: true,
    format: "iife",
    platform: "browser",
    target: "es2022",
    minify: true,
    charset: "utf8",
    legalComments: "none",
    define: { "import.meta.url": "document.baseURI" },
    logLevel: "warning",
};
