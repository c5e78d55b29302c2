// The steps of a pupil and a teacher in the drill's page, for any engine's
// visit (engines.mjs): each is done through the page, as in its use.
import { unzipSync } from "fflate";

export const at = (hms) => new Date(`2026-06-15T${hms}+09:00`).getTime();
export const drawing = (value, low, count) => (value - low + 0.5) / count;
export const workedExampleRandoms = [
  drawing(4, 1, 9), drawing(3, 2, 8), drawing(7, 1, 9), drawing(4, 2, 8), drawing(9, 1, 9), drawing(6, 2, 8),
  drawing(3, 1, 9), drawing(9, 2, 8), drawing(5, 1, 9), drawing(3, 2, 8), drawing(36, 11, 89), drawing(7, 2, 8),
];

// Waits for a condition in the page, asked from here.
export async function until(visit, condition, arg) {
  for (let i = 0; i < 750; ++i) {
    // A page on its way (a reload, a new address) answers nothing yet.
    if (await visit.run(condition, arg).catch(() => false)) return;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  throw new Error(`not reached: ${condition}`);
}

// Presses the element that matches selector (and shows exactly text, when
// given), the nth of them.
export const press = (visit, selector, text = null, nth = 0) =>
  until(visit, ([selector, text, nth]) => {
    const all = [...document.querySelectorAll(selector)].filter((e) => text === null || e.textContent === text);
    if (!all[nth] || all[nth].closest("[hidden]")) return false;
    all[nth].click();
    return true;
  }, [selector, text, nth]);

export const fill = (visit, selector, value) =>
  visit.run(([selector, value]) => {
    const box = document.querySelector(selector);
    box.value = value;
    box.dispatchEvent(new Event("input", { bubbles: true }));
  }, [selector, value]);

export const band = (b, inner) => `.band[data-band="${b}"] ${inner}`;
export const ready = (visit) => until(visit, () => document.body?.classList.contains("ready") ?? false);

// A fresh start of the site in the visit: nothing kept from before, then
// the stand-ins and what `prepare` (a function's source) leaves on the
// origin, then the drill.
export async function startDrill(visit, base, standIns, time, prepare = null) {
  await visit.goto(base + "test-start.html");
  await visit.run(async ([standIns, time]) => {
    localStorage.clear();
    for (const r of (await navigator.serviceWorker?.getRegistrations()) ?? []) await r.unregister();
    if (typeof caches === "object") for (const name of await caches.keys()) await caches.delete(name);
    for (const name of ["mirutana-records", "keyval-store"])
      await new Promise((resolve) => {
        const request = indexedDB.deleteDatabase(name);
        request.onsuccess = request.onerror = request.onblocked = resolve;
      });
    const root = await navigator.storage?.getDirectory?.().catch(() => null);
    if (root) for await (const name of root.keys()) await root.removeEntry(name, { recursive: true });
    if (standIns) localStorage.setItem("test-stand-ins", JSON.stringify(standIns));
    if (time !== null) localStorage.setItem("test-time", String(time));
  }, [standIns, time ?? null]);
  if (prepare) await visit.run(prepare);
  await visit.goto(base);
  await ready(visit);
}

export const setTime = (visit, time) => visit.run((t) => testClock.set(t), time);

export async function signIn(visit, b, name, size) {
  await fill(visit, band(b, ".name"), name);
  await press(visit, band(b, `input[type=radio][value="${size}"]`));
  await press(visit, band(b, ".sign-in .button"), "スタート");
  await until(visit, (s) => document.querySelector(s).hidden, band(b, ".sign-in"));
}

export async function startLevel(visit, b, level) {
  await press(visit, band(b, ".level-menu .button"), null, level - 1);
  await until(visit, (s) => document.querySelector(s).hidden, band(b, ".level-menu"));
}

// A check at a time of day; the mark lasts until the time of day has
// changed twice: the clock steps two seconds back and runs them again, so
// that the next problem is shown at the time of the check.
export async function check(visit, b, time, text) {
  await setTime(visit, time);
  await press(visit, band(b, ".keypad .button"), "けす");
  for (const c of text) await press(visit, band(b, ".keypad .button"), c === "." ? "．" : c);
  await press(visit, band(b, ".button"), "ﾁｪｯｸ");
  await until(visit, (s) => !document.querySelector(s).hidden, band(b, ".mark"));
  await setTime(visit, time - 2000);
  await visit.run(() => testClock.runFor(1001));
  await until(visit, () => testClock.pending() > 0);
  await visit.run(() => testClock.runFor(1000));
  await until(visit, () => [...document.querySelectorAll(".mark")].every((m) => m.hidden));
}

// The files of this device as the hand-in zip gives them: the share sheet
// stands in for the device's, taking the zip; the class is named at the
// first hand-in.
export async function handedIn(visit) {
  await visit.run(() => {
    window.testShared = null;
    navigator.canShare = (data) => Array.isArray(data?.files);
    navigator.share = async (data) => {
      const file = data.files[0];
      const bytes = new Uint8Array(await file.arrayBuffer());
      let text = "";
      for (const b of bytes) text += String.fromCharCode(b);
      window.testShared = { name: file.name, zip: btoa(text) };
    };
  });
  await press(visit, "#record-viewer-button");
  await press(visit, ".viewer-hand-in");
  await until(visit, () => document.querySelector(".class-question") !== null || window.testShared !== null);
  if (await visit.run(() => document.querySelector(".class-question") !== null)) {
    await fill(visit, ".class-question input", "5年1組");
    await press(visit, ".class-question button[type=submit]");
  }
  await until(visit, () => window.testShared !== null);
  const shared = await visit.run(() => window.testShared);
  await press(visit, ".viewer-back");
  const files = unzipSync(new Uint8Array(Buffer.from(shared.zip, "base64")));
  return { name: shared.name, files: Object.fromEntries(Object.entries(files).map(([p, b]) => [p, Buffer.from(b)])) };
}

export const storeKind = (visit) => visit.run(() => localStorage.getItem("mirutana-device-store"));

