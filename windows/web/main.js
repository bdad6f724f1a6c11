// The page's script. Over HTTP the engine comes from beside it and, once the
// page is up and working, a service worker keeps the site for offline use.
// Opened from disk, where no .wasm loads and no worker runs, the engine's
// bytes come in a classic script of their own, skaldrun-engine.js.
import { keepForOffline } from "./KeepOffline.js";
import { RunProgram } from "./Program.js";

function engineFromDisk() {
    return new Promise((resolve, reject) => {
        const script = document.createElement("script");
        script.src = "skaldrun-engine.js";
        script.addEventListener("load", () => resolve(Uint8Array.from(atob(script.engine), (c) => c.charCodeAt(0))));
        script.addEventListener("error", () => reject(new Error("Skaldrun: skaldrun-engine.js did not load")));
        document.head.append(script);
    });
}

function loaded() {
    return document.readyState === "complete" ? Promise.resolve() : new Promise((resolve) => addEventListener("load", resolve, { once: true }));
}

if (location.protocol === "file:")
    RunProgram(engineFromDisk().then((module) => ({ module })));
else
    RunProgram().then(loaded).then(keepForOffline);
