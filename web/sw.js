// The service worker: keeps the drill's files, so that the drill starts
// without a network after its first visit. The teacher's summary is kept
// too, but only on a device where it has been opened: a pupil's device
// downloads the drill alone. Files come from this version's cache first.
//
// A new version waits: it takes over only when no page of the old one is
// open (the browser's own rule), or when a page asks it to (the teacher's
// settings, or a page that starts while no other page is open). Until
// then the old version answers its pages from its own cache, so that a
// file an open page loads late (the zip code) is still there.
const CACHE = "mirutana-__VERSION__";
const DRILL = __DRILL_FILES__;
const SUMMARY = __SUMMARY_FILES__;
const PREFIX = "mirutana-";

const own = (file) => new URL(file, self.registration.scope).href;
const isSummaryFile = (url) => SUMMARY.some((f) => own(f) === url);
const SUMMARY_PAGE = own(SUMMARY[0]);

// Whether an older version's cache on this device holds the summary.
async function summaryWasOpened() {
  for (const key of await caches.keys()) {
    if (!key.startsWith(PREFIX) || key === CACHE) continue;
    const old = await caches.open(key);
    if ((await old.keys()).some((r) => isSummaryFile(r.url))) return true;
  }
  return false;
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      await cache.addAll(DRILL);
      // The summary's new files where the old ones were kept.
      if (await summaryWasOpened()) await cache.addAll(SUMMARY).catch(() => undefined);
    })(),
  );
});

// Only now no page of an older version is open: its files can go.
self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith(PREFIX) && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") void self.skipWaiting();
  // A page that has just started, before a pupil has done anything: the
  // new version takes over if that page is the only one open.
  if (event.data === "take-over-if-alone")
    event.waitUntil(
      self.clients.matchAll({ type: "window", includeUncontrolled: true }).then((open) => {
        if (open.length <= 1) return self.skipWaiting();
      }),
    );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      const hit = await cache.match(request, { ignoreSearch: true });
      if (hit) return hit;
      const url = new URL(request.url);
      url.search = "";
      // The summary opened on this device: its files are kept from now on.
      if (url.href === SUMMARY_PAGE) event.waitUntil(cache.addAll(SUMMARY).catch(() => undefined));
      return fetch(request);
    })(),
  );
});
