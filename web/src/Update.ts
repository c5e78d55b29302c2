// A new version of the site waits until no page of the old one is open
// (sw.js), so that a lesson never loses a file it loads late. A page that
// has just started, before anyone has used it, lets the waiting version
// take over if no other page is open, and starts again under it; the
// teacher's settings let it take over whatever is open.

// Registers the service worker; called once by each page as it starts.
export function registerServiceWorker(): void {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  navigator.serviceWorker
    .register("sw.js")
    .then((registration) => {
      if (!registration.waiting || !navigator.serviceWorker.controller) return;
      navigator.serviceWorker.addEventListener("controllerchange", () => location.reload(), { once: true });
      registration.waiting.postMessage("take-over-if-alone");
    })
    .catch(() => undefined);
}

// Whether a new version has come and waits.
export async function newVersionWaiting(): Promise<boolean> {
  if (!("serviceWorker" in navigator)) return false;
  const registration = await navigator.serviceWorker.getRegistration();
  return Boolean(registration?.waiting);
}

// Lets the waiting version take over, and resolves once it has (at once
// where none waits).
export async function takeNewVersion(): Promise<void> {
  const registration = "serviceWorker" in navigator ? await navigator.serviceWorker.getRegistration() : undefined;
  const waiting = registration?.waiting;
  if (!waiting) return;
  const changed = new Promise<void>((resolve) => navigator.serviceWorker.addEventListener("controllerchange", () => resolve(), { once: true }));
  waiting.postMessage("take-over");
  await Promise.race([changed, new Promise((resolve) => setTimeout(resolve, 3000))]);
}
