// SPDX-License-Identifier: GPL-3.0-or-later

// The one-box page's files, kept and served the way the drill's service worker does.
const cacheName = 'one-box-1';
const files = ['./', 'baseline.js'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName)
        .then((cache) => cache.addAll(files)
            .then(() => cache.match('./'))
            .then((page) => cache.put('index.html', page)))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(
        caches.open(cacheName)
            .then((cache) => cache.match(event.request, { ignoreSearch: true }))
            .then((cached) => cached ?? fetch(event.request)));
});
