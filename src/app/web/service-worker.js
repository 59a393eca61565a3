// Keeps every file of this build of the game, so that the installed game
// starts and plays without a network. A new build is a new cache, filled
// from the server itself, never from the browser's HTTP cache (a host that
// sends only Last-Modified would otherwise hand back the old files); once it
// is in place the old one goes. A page already playing has its build in
// memory and plays on with it: the new one is what the next start loads.
'use strict';
const CACHE = 'spinbolt-@VERSION@';
const FILES = [/* the build's files */];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
                      .then((cache) => cache.addAll(
                                FILES.map((name) => new Request(name, {cache: 'reload'}))))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then(
                          (keys) => Promise.all(
                              keys.filter((key) => key.startsWith('spinbolt-') && key !== CACHE)
                                  .map((key) => caches.delete(key))))
                      .then(() => self.clients.claim()));
});

// The game's own files come from the cache; anything else (the remote
// configuration) goes to the network as it is.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(CACHE)
                        .then((cache) => cache.match(request, {
                          ignoreSearch: request.mode === 'navigate',
                        }))
                        .then((kept) => kept || fetch(request)));
});
