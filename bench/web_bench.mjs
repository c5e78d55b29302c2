// The web edition's budgets, measured in Debian's Chromium (headless) on the
// built site served from 127.0.0.1. Prints a Markdown table; no figure is
// asserted. Usage: node bench/web_bench.mjs   (after scripts/build-web.sh)
import { mkdtemp, readFile, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { createRequire } from "node:module";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const require = createRequire(path.join(root, "web/package.json"));
const { chromium } = require("playwright-core");
const { serve } = await import(path.join(root, "web/serve.mjs"));
const site = path.join(root, "build-web/site");
const runs = 7;

const blankSite = await mkdtemp(path.join(tmpdir(), "mirutana-blank-"));
await writeFile(path.join(blankSite, "index.html"), "<!doctype html><title>blank</title><p>blank</p>");
const server = await serve(site);
const blankServer = await serve(blankSite);
const base = `http://127.0.0.1:${server.address().port}/`;
const blank = `http://127.0.0.1:${blankServer.address().port}/`;
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const rows = [];

// 1. What a pupil's first visit transfers: every byte the server sends
// (it gzips as a host would, and answers a file the browser has with 304),
// the service worker's own requests included.
{
  let sent = 0;
  let counting = true;
  const files = new Map();
  server.on("request", (request, response) =>
    response.on("finish", () => {
      if (!counting) return;
      const length = Number(response.getHeader("content-length") ?? 0);
      sent += length;
      const name = new URL(request.url, "http://127.0.0.1").pathname;
      files.set(name, (files.get(name) ?? 0) + length);
    }),
  );
  const context = await browser.newContext({ serviceWorkers: "allow" });
  const page = await context.newPage();
  await page.goto(base);
  await page.waitForSelector("body.ready");
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(1000); // the service worker's own fetches
  counting = false;
  const summary = [...files.keys()].filter((f) => f.includes("summary"));
  rows.push([
    "A pupil's first visit, everything the server sent (service worker included)",
    `${(sent / 1024).toFixed(0)} KB gzip in ${files.size} files; the summary's files: ${summary.length ? summary.join(", ") : "none"}`,
    "≤ 300 KB compressed",
  ]);
  await context.close();
}

// 2. Navigation to a sign-in panel that takes input, against a blank page,
// in fresh profiles, in the same run: from the navigation's start to the
// page's own mark of being ready (the name boxes take typing, and the drill
// takes the presses, from then on), against the blank page's load event;
// and, for the record, each page's first paint with content (a blank page
// loads before it paints). All are read from the page's clock, so the
// bench's polling adds nothing.
{
  const drill = [];
  const plain = [];
  const drillPaint = [];
  const plainPaint = [];
  const attached = []; // the drill running behind the panels
  const painted = () => performance.getEntriesByName("first-contentful-paint").length === 1;
  for (let i = 0; i < runs; ++i) {
    for (const url of [base, blank]) {
      const context = await browser.newContext({ serviceWorkers: "block" });
      const page = await context.newPage();
      await page.goto(url);
      if (url === base) {
        // The name box takes typing from the page's mark, the drill attached or not.
        await page.waitForFunction(() => performance.getEntriesByName("mirutana-ready").length === 1);
        await page.locator('[aria-label="名前 1"]').fill("あ");
        drill.push(await page.evaluate(() => performance.getEntriesByName("mirutana-ready")[0].startTime));
        await page.waitForSelector("body.ready");
        attached.push(await page.evaluate(() => performance.getEntriesByName("mirutana-drill-attached")[0].startTime));
        await page.waitForFunction(painted);
        drillPaint.push(await page.evaluate(() => performance.getEntriesByName("first-contentful-paint")[0].startTime));
      } else {
        await page.waitForLoadState("load");
        plain.push(await page.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventEnd));
        await page.waitForFunction(painted);
        plainPaint.push(await page.evaluate(() => performance.getEntriesByName("first-contentful-paint")[0].startTime));
      }
      await context.close();
    }
  }
  const ms = (xs) => `${median(xs).toFixed(0)} ms`;
  rows.push([
    "Navigation to a sign-in panel that takes input (median of " + runs + ")",
    `${ms(drill)}; blank page's load ${ms(plain)}; ratio ${(median(drill) / median(plain)).toFixed(2)}; the drill attached at ${ms(attached)}`,
    "≤ 2 × blank page",
  ]);
  rows.push([
    "First paint with content, the same runs",
    `${ms(drillPaint)}; blank page ${ms(plainPaint)}; ratio ${(median(drillPaint) / median(plainPaint)).toFixed(2)}`,
    "—",
  ]);
}

// 3. A key press until its digit is in the answer box, and until the next frame shows it.
{
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(base);
  await page.waitForSelector("body.ready");
  await page.locator('[aria-label="名前 1"]').fill("あ");
  await page.locator('.band[data-band="1"] .sign-in .button').click();
  await page.locator('.band[data-band="1"] .level-menu .button').first().click();
  await page.waitForSelector('.band[data-band="1"] .answer:not([hidden])');
  const times = await page.evaluate(async () => {
    const key = document.querySelectorAll('.band[data-band="1"] .keypad .button')[7];
    const box = document.querySelector('.band[data-band="1"] .answer');
    const value = [];
    const frame = [];
    for (let i = 0; i < 50; ++i) {
      box.value = "";
      const t0 = performance.now();
      const init = { pointerId: 7, pointerType: "touch", isPrimary: true, bubbles: true };
      key.dispatchEvent(new PointerEvent("pointerdown", init));
      key.dispatchEvent(new PointerEvent("pointerup", init));
      while (box.value === "") await new Promise((r) => setTimeout(r, 0));
      value.push(performance.now() - t0);
      await new Promise((r) => requestAnimationFrame(() => r()));
      frame.push(performance.now() - t0);
    }
    const med = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];
    const max = (xs) => Math.max(...xs);
    return { value: med(value), valueMax: max(value), frame: med(frame), frameMax: max(frame) };
  });
  rows.push(["A press showing in the answer box (median, worst of 50)", `in the box ${times.value.toFixed(1)} ms (${times.valueMax.toFixed(1)}); next frame ${times.frame.toFixed(1)} ms (${times.frameMax.toFixed(1)})`, "≤ 16 ms"]);
  await context.close();
}

// 4. Memory after a full set in three bands, every problem answered right
// (the bench works the answer out from the problem's text). The bench notes
// the WebAssembly memories as they are made.
{
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(() => {
    globalThis.benchMemories = [];
    const note = (result) => {
      const instance = result.instance ?? result;
      for (const v of Object.values(instance.exports)) if (v instanceof WebAssembly.Memory) globalThis.benchMemories.push(v);
      return result;
    };
    const streaming = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = (...a) => streaming(...a).then(note);
    const plain = WebAssembly.instantiate;
    WebAssembly.instantiate = (...a) => plain(...a).then(note);
  });
  await page.goto(base);
  await page.waitForSelector("body.ready");
  for (const b of [1, 2, 3]) {
    const band = page.locator(`.band[data-band="${b}"]`);
    await band.locator(".name").fill(`子${b}`);
    await band.locator('input[value="5"]').check();
    await band.locator(".sign-in .button").click();
    await band.locator(".level-menu .button").nth(b + 2).click();
  }
  const answer = (problem) => {
    const [a, b] = problem.split(" X ").map((t) => t.replace(" =", "").trim());
    const places = (a.split(".")[1] ?? "").length;
    return String(Math.round(Number(a) * 10 ** places * Number(b)) / 10 ** places);
  };
  for (let round = 0; round < 5; ++round) {
    for (const b of [1, 2, 3]) {
      const band = page.locator(`.band[data-band="${b}"]`);
      await band.locator(".answer").fill(answer(await band.locator(".card-text").nth(2).textContent()));
      await band.locator(".button", { hasText: "ﾁｪｯｸ" }).click();
    }
    await page.waitForFunction(() => [...document.querySelectorAll(".mark")].every((m) => m.hidden), null, { timeout: 10000 });
  }
  for (const b of [1, 2, 3]) await page.locator(`.band[data-band="${b}"] .banner.perfect`).waitFor();
  const cdp = await context.newCDPSession(page);
  await cdp.send("HeapProfiler.collectGarbage");
  const { usedSize } = await cdp.send("Runtime.getHeapUsage");
  const wasm = { result: { value: await page.evaluate(() => globalThis.benchMemories.reduce((sum, m) => sum + m.buffer.byteLength, 0)) } };
  const mb = (n) => (n / 1024 / 1024).toFixed(1);
  rows.push(["Memory after a full set in three bands", `JS heap ${mb(usedSize)} MB + wasm ${mb(wasm.result.value)} MB = ${mb(usedSize + wasm.result.value)} MB`, "≤ 64 MB"]);
  await context.close();
}

await browser.close();
server.close();
blankServer.close();
console.log(`Chromium ${browser.version?.() ?? ""}`);
console.log("| Measure | Figure | Budget |\n|---|---|---|");
for (const r of rows) console.log(`| ${r.join(" | ")} |`);
