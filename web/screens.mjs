// The drill's page and the teacher's summary at fixed states, each saved as
// a PNG of the viewport, for scripts/screens.sh to compare a tree's screens
// with another's. The built site is served on 127.0.0.1 to Debian's
// Chromium; the page's clock is held still and its random source draws a
// fixed series, so the same code shows the same pixels every run.
//
//   node screens.mjs OUTPUT_FOLDER
import { mkdir, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";
import { site as siteFolder } from "./tests/served-site.mjs";
import { at, band, markShows, openDrill, passMark, signIn, startLevel, type, until } from "./tests/drill-page.mjs";
import { classFolders, writeFolder } from "./tests/class-folders.mjs";

const out = process.argv[2];
if (!out) {
  console.error("usage: node screens.mjs OUTPUT_FOLDER");
  process.exit(2);
}
await mkdir(out, { recursive: true });

// A fixed series for Math.random, long enough for every problem drawn here.
function series(seed, count) {
  let s = seed;
  return Array.from({ length: count }, () => {
    s = (Math.imul(s, 1103515245) + 12345) >>> 0;
    return (s >>> 8) / 16777216;
  });
}

// "0.4 X 3 = " → "1.2", as a pupil writes the product.
function rightAnswer(problem) {
  const [factor, multiplier] = problem.replace("=", "").split(" X ").map((t) => t.trim());
  const decimals = factor.includes(".") ? factor.length - factor.indexOf(".") - 1 : 0;
  const digits = String(Number(factor.replace(".", "")) * Number(multiplier)).padStart(decimals + 1, "0");
  const text = decimals ? `${digits.slice(0, -decimals)}.${digits.slice(-decimals)}` : digits;
  return decimals ? text.replace(/0+$/, "").replace(/\.$/, "") : text;
}
const shownProblem = (page, b) =>
  band(page, b).locator(".card-text").evaluateAll((all) => all.map((t) => t.textContent).find((t) => t.includes(" X ")));

// The picture once the page has settled: its fonts and pictures loaded, the
// pointer off every control.
async function shot(page, name) {
  await page.mouse.move(0, 0);
  await page.evaluate(async () => {
    await document.fonts.ready;
    await Promise.all([...document.images].map((i) => i.decode().catch(() => null)));
  });
  await page.screenshot({ path: path.join(out, `${name}.png`), animations: "disabled", caret: "hide" });
}

// One check: the answer typed, the mark shown (and pictured), then gone.
async function check(page, b, hms, text, picture = null) {
  await page.clock.setSystemTime(at(hms));
  await type(page, b, text);
  await band(page, b).locator(".button", { hasText: "ﾁｪｯｸ" }).click();
  await markShows(page, b);
  if (picture) await shot(page, picture);
  await passMark(page, at(hms));
}

// The site as the page tests serve it, to a Chromium that draws every
// frame whole: without these, a picture may still be drawn coarser or in
// tiles at the moment of the screenshot.
const server = await serve(siteFolder);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--force-color-profile=srgb", "--disable-checker-imaging", "--disable-partial-raster",
    "--disable-skia-runtime-opts", "--run-all-compositor-stages-before-draw", "--disable-threaded-animation", "--font-render-hinting=none"],
});
const site = { browser, base: `http://127.0.0.1:${server.address().port}/` };
const folders = await mkdtemp(path.join(tmpdir(), "mirutana-screens-"));
const failures = [];
try {
  // Pupils at work in the three bands, at the drill's own size.
  {
    const { context, page, problems } = await openDrill(site.browser, site.base, { clock: at("09:00:00"), randoms: series(1, 400) });
    await shot(page, "page-start");
    await page.clock.setSystemTime(at("09:05:27"));
    await signIn(page, 1, "さくら", 5);
    await shot(page, "page-level-menu");
    await page.clock.setSystemTime(at("09:05:40"));
    await startLevel(page, 1, 3);
    await type(page, 1, rightAnswer(await shownProblem(page, 1)));
    await shot(page, "page-problem-typed");
    await check(page, 1, "09:05:48", rightAnswer(await shownProblem(page, 1)), "page-mark-right");
    await check(page, 1, "09:05:59", rightAnswer(await shownProblem(page, 1)) + "1", "page-mark-wrong");
    for (let s = 10; !(await band(page, 1).locator(".banner.end").isVisible()); s += 7)
      await check(page, 1, `09:06:${s}`, rightAnswer(await shownProblem(page, 1)));
    await shot(page, "page-end-banner");

    // Band 2 right at every problem: the banner for a perfect set.
    await page.clock.setSystemTime(at("09:07:00"));
    await signIn(page, 2, "はると", 5);
    await startLevel(page, 2, 1);
    for (let s = 10; !(await band(page, 2).locator(".banner.perfect").isVisible()); s += 7)
      await check(page, 2, `09:07:${s}`, rightAnswer(await shownProblem(page, 2)));
    await shot(page, "page-perfect-banner");

    // Band 3 signing in while the others are back at their menus.
    await band(page, 1).locator(".banner.end .button").click();
    await band(page, 2).locator(".banner.perfect .button").click();
    await band(page, 3).locator(".name").fill("ゆい");
    await shot(page, "page-three-bands");

    // The record viewer: the list, then band 1's file chosen.
    await page.locator("#record-viewer-button").click();
    await shot(page, "page-record-viewer");
    await page.locator(".viewer-list").selectOption("さくら_0615_0905.REC");
    await until(page, () => document.querySelector(".viewer-text").value.length > 0);
    await shot(page, "page-record-viewer-file");
    await context.close();
    failures.push(...problems);
  }

  // On a touch screen the sign-in panels offer the hiragana table.
  {
    const { context, page, problems } = await openDrill(site.browser, site.base, { clock: at("09:00:00"), randoms: series(2, 100), hasTouch: true });
    await shot(page, "page-touch-start");
    await band(page, 1).locator(".kana-button").click();
    for (const key of ["さ", "く", "ら"]) await band(page, 1).locator(".kana-table .button", { hasText: key }).first().click();
    await shot(page, "page-kana-table");
    await context.close();
    failures.push(...problems);
  }

  // One pupil's band on a phone: signing in, then at work.
  {
    const phone = { width: 390, height: 844 };
    const { context, page, problems } = await openDrill(site.browser, site.base, { viewport: phone, query: "?bands=1", clock: at("09:00:00"), randoms: series(3, 100), hasTouch: true });
    await shot(page, "page-phone-sign-in");
    await signIn(page, 1, "さくら");
    await startLevel(page, 1, 8);
    await type(page, 1, rightAnswer(await shownProblem(page, 1)));
    await shot(page, "page-phone-problem-typed");
    await context.close();
    failures.push(...problems);
  }

  // The teacher's summary of two generated classes.
  {
    const folder = path.join(folders, "kiroku");
    await writeFolder(folder, classFolders({ pupils: 4, days: 3 }));
    const context = await site.browser.newContext({ viewport: { width: 1024, height: 740 }, serviceWorkers: "block" });
    const page = await context.newPage();
    page.on("pageerror", (e) => failures.push(e.message));
    await page.clock.install({ time: at("15:00:00") });
    await page.clock.pauseAt(at("15:00:01"));
    await page.addInitScript((values) => (Math.random = () => values.shift() ?? 0.5), series(4, 100));
    await page.goto(site.base + "summary.html");
    await page.waitForSelector("body.ready");
    await shot(page, "page-summary-start");
    await page.setInputFiles(".folder-input input", folder);
    await page.waitForSelector("main.summary:not([hidden]) .figures tbody tr");
    await shot(page, "page-summary");
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
  await rm(folders, { recursive: true, force: true });
}
if (failures.length) {
  console.error(`the page reported: ${failures.join("; ")}`);
  process.exit(1);
}
