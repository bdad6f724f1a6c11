// The page's script, with the engine's bytes inside it, so that it works
// from disk as over HTTP; over HTTP, once the page is up and working, a
// service worker keeps the site for offline use.
import engine from "skaldrun/skaldrun.wasm";

import { keepForOffline } from "./KeepOffline.js";
import { RunProgram } from "./Program.js";

function loaded() {
    return document.readyState === "complete" ? Promise.resolve() : new Promise((resolve) => addEventListener("load", resolve, { once: true }));
}

const running = RunProgram({ module: engine });
if (location.protocol !== "file:")
    running.then(loaded).then(keepForOffline);
