// The page kept for offline use by the service worker of the build that the
// server has now, registered under that build's name, which only the
// network tells: a page that an older copy served asks too, and so finds the
// newer build even where the server answers the browser's own check of the
// worker with 304, its files' dates being the same. The worker's address
// with the new name was never asked for, so nothing cached stands in for it.
export const WorkerFile = "skaldrun-worker.js";
export const BuildFile = "skaldrun-build.txt";
// The set of the recipe workshop's own files.
export const WorkshopSet = "workshop";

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

// Besides the site's page, the set of files of another page, such as the
// recipe workshop's, which its own first visit asks for. Resolves once the
// worker that serves the site has kept it.
export async function keepSetOffline(set) {
    await keepForOffline();
    if (!("serviceWorker" in navigator) || !navigator.onLine)
        return;
    const { active } = await navigator.serviceWorker.ready;
    const channel = new MessageChannel();
    const answer = new Promise((resolve) => channel.port1.addEventListener("message", (event) => resolve(event.data), { once: true }));
    channel.port1.start();
    active.postMessage({ keep: set }, [channel.port2]);
    const { failed } = await answer;
    if (failed !== undefined)
        console.warn(`Skaldrun: the ${set} files are not kept offline: ${failed}`);
}
