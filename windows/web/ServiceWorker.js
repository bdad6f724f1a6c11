// The service worker that keeps the site for offline use: every file of it,
// cached at install under a name made from their contents (SITE, written in
// when the site is built), so that a new build brings a cache of its own and
// the old one goes. Each request is answered from the cache, else from the
// network.
/* global SITE */
addEventListener("install", (event) => {
    event.waitUntil(caches.open(SITE.cache)
        // Past the browser's own cache, which may hold an older build's files.
        .then((cache) => cache.addAll(SITE.files.map((file) => new Request(file, { cache: "no-cache" }))))
        // A copy with files missing is no copy: the next visit tries again.
        .catch((error) => caches.delete(SITE.cache).then(() => Promise.reject(error)))
        .then(() => skipWaiting()));
});

addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith(SITE.cachePrefix) && name !== SITE.cache)
            .map((name) => caches.delete(name))))
        .then(() => clients.claim()));
});

addEventListener("fetch", (event) => {
    if (event.request.method !== "GET")
        return;
    event.respondWith(caches.open(SITE.cache)
        .then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((cached) => cached ?? fetch(event.request)));
});
