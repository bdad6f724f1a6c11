// The service worker that keeps the site for offline use. SITE, written in
// when the site is built, names the build and lists its files in sets, each
// file with the SHA-256 of its bytes. A set is kept whole in a cache of its
// own, named after the build and the set, or not at all: keep(set) keeps
// one, and the install keeps the first set, the page's, with every set that
// an earlier build's copy held. A request is answered from this build's
// copy, else from the network.
/* global SITE */
const cacheName = (set) => `${SITE.cachePrefix}${SITE.build}-${set}`;
const firstSet = Object.keys(SITE.sets)[0];

function base64(digest) {
    return btoa(String.fromCharCode(...new Uint8Array(digest)));
}

// The file as this build has it, checked against its digest: first as the
// browser's cache has it, which on a first visit is what the page has just
// loaded, else straight from the server, past that cache, whose copy a
// server that validates by date alone may answer 304 for although the bytes
// changed. A server halfway through a deployment may still send the last
// build's file, which no copy takes.
async function fetchChecked(file, digest) {
    for (const cache of ["default", "reload"]) {
        const response = await fetch(new Request(file, { cache }));
        if (response.ok && base64(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer())) === digest)
            return response;
    }
    throw new Error(`${file} is not the one of build ${SITE.build}`);
}

async function keep(set) {
    const name = cacheName(set);
    if (await caches.has(name))
        return;
    try {
        const files = await Promise.all(Object.entries(SITE.sets[set])
            .map(async ([file, digest]) => [file, await fetchChecked(file, digest)]));
        const cache = await caches.open(name);
        await Promise.all(files.map(([file, response]) => cache.put(file, response)));
    } catch (error) {
        // Half a copy is none: the next visit tries again.
        await caches.delete(name);
        throw error;
    }
}

// The sets that a copy of another build holds, which this one keeps too.
async function setsHeldBefore() {
    const names = await caches.keys();
    return names.filter((name) => name.startsWith(SITE.cachePrefix) && !name.startsWith(cacheName("")))
        .map((name) => name.slice(name.lastIndexOf("-") + 1)).filter((set) => set in SITE.sets);
}

addEventListener("install", (event) => {
    event.waitUntil(setsHeldBefore()
        .then((held) => Promise.all([...new Set([firstSet, ...held])].map(keep)))
        .then(() => skipWaiting()));
});

// A page that has files of its own asks for their set when it is first
// visited, and hears on the port it sends when the set is kept.
addEventListener("message", (event) => {
    const set = event.data?.keep;
    if (typeof set !== "string" || !Object.hasOwn(SITE.sets, set))
        return;
    const [port] = event.ports;
    event.waitUntil(keep(set).then(() => port?.postMessage({ kept: set }), (error) => port?.postMessage({ failed: String(error) })));
});

addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith(SITE.cachePrefix) && !name.startsWith(cacheName("")))
            .map((name) => caches.delete(name))))
        .then(() => clients.claim()));
});

// The set a request's file belongs to, if any.
function setOf(request) {
    const path = new URL(request.url).pathname;
    const scope = new URL(registration.scope).pathname;
    if (!path.startsWith(scope))
        return undefined;
    const file = path.slice(scope.length) || "./";
    return Object.keys(SITE.sets).find((set) => file in SITE.sets[set]);
}

addEventListener("fetch", (event) => {
    const set = event.request.method === "GET" ? setOf(event.request) : undefined;
    // What no set holds, the build's name among them, goes to the network as if there were no worker.
    if (set === undefined)
        return;
    event.respondWith(caches.match(event.request, { cacheName: cacheName(set), ignoreSearch: true })
        .then((cached) => cached ?? fetch(event.request)));
});
