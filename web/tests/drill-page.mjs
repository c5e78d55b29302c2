// The drill's page in a browser, used as pupils use it: a fresh profile
// with the page loaded, its clock and random source held by the test, and
// the steps of a band's work through its controls.

// A fresh browser profile (its own storage) with the page loaded.
export async function openDrill(browser, base, { viewport = { width: 1024, height: 740 }, query = "", clock = null, randoms = [], hasTouch = false, serviceWorkers = "block", picker = false } = {}) {
  const context = await browser.newContext({ viewport, timezoneId: "Asia/Tokyo", hasTouch, serviceWorkers });
  const page = await context.newPage();
  if (picker) await page.addInitScript(standInFolderPicker);
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  page.on("dialog", (d) => {
    problems.push(`a script dialog: ${d.message()}`);
    void d.dismiss();
  });
  // The clock stands still but for the test's own steps.
  if (clock) {
    await page.clock.install({ time: new Date(clock.getTime() - 1000) });
    await page.clock.pauseAt(clock);
  }
  // The random source of the page, scripted for the problems a test wants.
  await page.addInitScript((values) => {
    const own = Math.random;
    Math.random = () => (values.length ? values.shift() : own());
  }, randoms);
  await page.goto(base + query);
  await page.waitForSelector("body.ready");
  return { context, page, problems };
}

// Waits for a condition in the page, asked from here: the page's own timers
// stand still while a test holds its clock.
export async function until(page, condition, arg) {
  for (let i = 0; i < 500; ++i) {
    if (await page.evaluate(condition, arg)) return;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  throw new Error(`not reached: ${condition}`);
}

export const band = (page, b) => page.locator(`.band[data-band="${b}"]`);
export const at = (hms) => new Date(`2026-06-15T${hms}+09:00`);
export const drawing = (value, low, count) => (value - low + 0.5) / count;

export async function signIn(page, b, name, size) {
  await band(page, b).locator(".name").fill(name);
  if (size) await band(page, b).locator(`input[type=radio][value="${size}"]`).check();
  await band(page, b).locator(".sign-in .button", { hasText: "スタート" }).click();
}

// A level button, and the wait until the band shows its first problem.
export async function startLevel(page, b, level) {
  await band(page, b).locator(".level-menu .button").nth(level - 1).click();
  await until(page, (b) => document.querySelector(`.band[data-band="${b}"] .level-menu`).hidden, b);
}

export async function type(page, b, text) {
  const keypad = band(page, b).locator(".keypad");
  await keypad.locator(".button", { hasText: "けす" }).click();
  for (const c of text) await keypad.locator(".button", { hasText: c === "." ? "．" : c }).first().click();
}

// A mark lasts until the clock's time of day has changed twice; the test's
// clock steps two seconds back and runs them again, so that the next problem
// starts at the time of the check, as in the worked example.
export async function passMark(page, time) {
  await runPastMark(page, time);
  await until(page, () => [...document.querySelectorAll(".mark")].every((m) => m.hidden));
}

// The clock's steps alone, for a test that waits for what follows the mark.
export async function runPastMark(page, time) {
  await page.clock.setSystemTime(new Date(time.getTime() - 2000));
  await page.clock.runFor(1001);
  await page.clock.runFor(1000);
}

export async function check(page, b, hms, text) {
  await page.clock.setSystemTime(at(hms));
  await type(page, b, text);
  await band(page, b).locator(".button", { hasText: "ﾁｪｯｸ" }).click();
  await markShows(page, b);
  await passMark(page, at(hms));
}

export const markShows = (page, b) => until(page, (b) => !document.querySelector(`.band[data-band="${b}"] .mark`).hidden, b);

// The bytes of a file in the browser's own storage.
export async function ownFile(page, folder, name) {
  const bytes = await page.evaluate(async ([folder, name]) => {
    try {
      const dir = await (await navigator.storage.getDirectory()).getDirectoryHandle(folder);
      return [...new Uint8Array(await (await (await dir.getFileHandle(name)).getFile()).arrayBuffer())];
    } catch {
      return null;
    }
  }, [folder, name]);
  return bytes && Buffer.from(bytes);
}

// The names in a folder of the browser's own storage; null when it is not there.
export async function folderNames(page, folder) {
  return page.evaluate(async (folder) => {
    try {
      const dir = await (await navigator.storage.getDirectory()).getDirectoryHandle(folder);
      const names = [];
      for await (const name of dir.keys()) names.push(name);
      return names.sort();
    } catch {
      return null;
    }
  }, folder);
}

// The browser's folder picker cannot be clicked headless: a stand-in gives a
// folder of the browser's own storage, "teacher-" and the picker's id, as a
// teacher's choice would. Its permission is what the test keeps in
// localStorage ("granted" unless told otherwise); the asks are counted there.
function standInFolderPicker() {
  window.showDirectoryPicker = async ({ id }) =>
    (await navigator.storage.getDirectory()).getDirectoryHandle(`teacher-${id}`, { create: true });
  const state = () => localStorage.getItem("test-permission") ?? "granted";
  FileSystemHandle.prototype.queryPermission = async () => state();
  FileSystemHandle.prototype.requestPermission = async () => {
    localStorage.setItem("test-asks", String(Number(localStorage.getItem("test-asks") ?? 0) + 1));
    const answer = localStorage.getItem("test-answer") ?? "granted";
    localStorage.setItem("test-permission", answer);
    return answer;
  };
}
