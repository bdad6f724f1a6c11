// Opened from disk, the page can load no module, and no .wasm beside it:
// then the same program comes as one classic script with the engine inside.
if (location.protocol === "file:") {
    const script = document.createElement("script");
    script.src = "skaldrun-file.js";
    document.head.append(script);
}
