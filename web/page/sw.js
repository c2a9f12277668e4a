// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every file of this version of the site at the first visit, so the
// game plays with no network afterwards. The build writes the version and
// the file list in; a new version is a new cache, taken into use only once
// no page of the old one is open, and the old cache is then dropped: a page
// is always served one version whole, never a mix.
const VERSION = "@VERSION@";
const FILES = @FILES@;
// Each other language's own files, by its code: kept once a page plays in it.
const LANGUAGE_FILES = @LANGUAGE_FILES@;
const CACHE = "tallowby-" + VERSION;

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "reload" })))),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
            .then(() => self.clients.claim()),
    );
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(
        caches.open(CACHE).then((cache) =>
            cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request)),
        ),
    );
});

// A page plays in a language other than English: its files are kept beside
// the rest, those the page has not fetched yet too, so that it plays on
// offline. A new version keeps them again at the page's next visit.
self.addEventListener("message", (event) => {
    const files = LANGUAGE_FILES[event.data?.keep];
    if (!files) return;
    event.waitUntil(
        caches.open(CACHE).then(async (cache) => {
            const kept = new Set((await cache.keys()).map((request) => request.url));
            const missing = files.filter((f) => !kept.has(new URL(f, self.location).href));
            await cache.addAll(missing.map((f) => new Request(f, { cache: "reload" })));
        }),
    );
});
