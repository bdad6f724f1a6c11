// The page kept for offline use by the service worker of the build that the
// server has now, registered under that build's name, which only the
// network tells: a page that an older copy served asks too, and so finds the
// newer build even where the server answers the browser's own check of the
// worker with 304, its files' dates being the same. The worker's address
// with the new name was never asked for, so nothing cached stands in for it.
export const WorkerFile = "skaldrun-worker.js";
export const BuildFile = "skaldrun-build.txt";

async function buildOnServer() {
    try {
        const response = await fetch(BuildFile, { cache: "no-store" });
        const build = response.ok ? (await response.text()).trim() : "";
        return /^[0-9a-f]{16}$/.test(build) ? build : undefined;
    } catch {
        // Offline, where the copy serves.
        return undefined;
    }
}

export async function keepForOffline() {
    if (!("serviceWorker" in navigator) || !navigator.onLine)
        return;
    const build = await buildOnServer();
    if (build !== undefined)
        await navigator.serviceWorker.register(`${WorkerFile}?build=${build}`).catch((error) => console.warn(error));
}
