// The teacher's printed report, read back from the PDF in two engines:
// Debian's Chromium (page.pdf) and WebKitGTK (its own print operation to a
// PDF, through GTK's file printer: its WebDriver has no print command).
// A chosen class of a school prints that class alone, every sheet well
// used, upright and across, with no two words over one another.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { zipSync } from "fflate";
import { startSite } from "./served-site.mjs";
import { classFolders } from "./class-folders.mjs";


const run = promisify(execFile);
const CLASSES = ["5年1組", "5年2組", "5年3組"];
const CHOSEN = "5年1組";
const PUPILS = 35;

let site;
let folder;
let zip;

before(async () => {
  site = await startSite();
  folder = await mkdtemp(path.join(tmpdir(), "mirutana-print-"));
  // A school of three classes of 35, zipped as a device's export comes.
  const files = classFolders({ pupils: PUPILS, days: 3, classNames: CLASSES });
  zip = path.join(folder, "kiroku.zip");
  await writeFile(zip, zipSync(Object.fromEntries(files.map((f) => [`kiroku/${f.path}`, [new Uint8Array(f.bytes), { mtime: new Date(f.modified) }]]))));
});
after(async () => {
  await site?.close();
  if (folder && !process.env.KEEP) await rm(folder, { recursive: true, force: true });
});

// The words of a PDF, page by page, with their boxes (pdftotext -bbox).
async function wordsOf(pdf) {
  const { stdout } = await run("pdftotext", ["-bbox", "-enc", "UTF-8", pdf, "-"], { maxBuffer: 64 << 20 });
  const pages = [];
  for (const page of stdout.split("<page ").slice(1)) {
    const [, w, h] = /width="([\d.]+)" height="([\d.]+)"/.exec(page);
    const words = [...page.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)].map((m) => ({
      x0: Number(m[1]), y0: Number(m[2]), x1: Number(m[3]), y1: Number(m[4]),
      text: m[5].replace(/&amp;/g, "&").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&apos;/g, "'"),
    }));
    pages.push({ width: Number(w), height: Number(h), words });
  }
  return pages;
}

// What a printed report of the chosen class must be: at most a sheet of
// figures and a sheet of charts besides a sheet per pupil; no other class;
// every pupil of the class named; every sheet at least a third full; no
// two words over one another, and none off the sheet.
function checkReport(pages, names, engine) {
  assert.ok(pages.length >= names.length + 1 && pages.length <= PUPILS + 2, `${engine}: ${pages.length} pages`);
  const text = pages.map((p) => p.words.map((w) => w.text).join("")).join("");
  for (const other of CLASSES.filter((c) => c !== CHOSEN)) assert.ok(!text.includes(other), `${engine}: ${other} is not printed`);
  for (const name of names) assert.ok(text.includes(name.replace(/\s+/g, "")), `${engine}: ${name} is printed`);
  pages.forEach((page, i) => {
    const bottom = Math.max(...page.words.map((w) => w.y1));
    const top = Math.min(...page.words.map((w) => w.y0));
    assert.ok(bottom - top >= page.height / 3 - 72, `${engine}: page ${i + 1} is a third full (words from ${top} to ${bottom} of ${page.height})`);
    for (const w of page.words) assert.ok(w.x0 >= 0 && w.y0 >= 0 && w.x1 <= page.width && w.y1 <= page.height, `${engine}: page ${i + 1}: ${w.text} on the sheet`);
    // pdftotext gives a word the height of its font's ascent and descent,
    // which for the Japanese faces is over twice the letters' size: the
    // middle half of that height is where the letters are.
    const words = page.words
      .filter((w) => w.x1 - w.x0 > 0.5 && w.y1 - w.y0 > 0.5)
      .map((w) => ({ ...w, y0: w.y0 + (w.y1 - w.y0) / 4, y1: w.y1 - (w.y1 - w.y0) / 4 }));
    for (let a = 0; a < words.length; a++)
      for (let b = a + 1; b < words.length; b++) {
        const p = words[a];
        const q = words[b];
        const across = Math.min(p.x1, q.x1) - Math.max(p.x0, q.x0);
        const down = Math.min(p.y1, q.y1) - Math.max(p.y0, q.y0);
        assert.ok(across <= 1 || down <= 1, `${engine}: page ${i + 1}: "${p.text}" and "${q.text}" overlap`);
      }
  });
}

// The figures table's column captions whose words do not stand whole on
// one line (the desktop's rule: a caption breaks after の or で, before a
// bracket, or where it says).
const BROKEN_CAPTION_WORDS = () => {
  const shown = [...document.querySelectorAll(".detail th .sort .word")].filter((w) => w.getClientRects().length > 0);
  if (shown.length === 0) return ["no caption kept as words"];
  return shown.filter((w) => w.getClientRects().length > 1).map((w) => w.textContent);
};

const CHOOSE_CLASS = (name) => {
  const row = [...document.querySelectorAll(".class-list .row.depth1")].find((r) => r.querySelector(".name").textContent.startsWith(name));
  row.click();
};
const NAMES_OF_CHOSEN = (name) => {
  const found = [];
  let inside = false;
  for (const row of document.querySelectorAll(".class-list .row")) {
    if (row.classList.contains("depth1")) inside = row.querySelector(".name").textContent.startsWith(name);
    else if (inside && row.classList.contains("depth2")) found.push(row.querySelector(".name").textContent);
  }
  return found;
};

describe("the printed report of a chosen class, and the page's column captions at 1366 px", () => {
  test("in Chromium, across (the page's own size) and upright; a chosen pupil alone", async () => {
    const context = await site.browser.newContext({ viewport: { width: 1366, height: 768 }, serviceWorkers: "block" });
    const page = await context.newPage();
    const problems = [];
    page.on("pageerror", (e) => problems.push(e.message));
    await page.addInitScript(() => (window.print = () => document.body.classList.add("printed")));
    await page.goto(site.base + "summary.html");
    await page.waitForSelector("body.ready");
    await page.setInputFiles(".zip-input input", zip);
    await page.waitForSelector("main.summary:not([hidden]) .figures tbody tr");
    await page.evaluate(CHOOSE_CLASS, CHOSEN);
    const names = await page.evaluate(NAMES_OF_CHOSEN, CHOSEN);
    assert.ok(names.length >= PUPILS);
    assert.deepEqual(await page.evaluate(BROKEN_CAPTION_WORDS), [], "the column captions break only between words");
    await page.getByRole("button", { name: "印刷・PDF" }).click();
    await page.waitForSelector("body.printed");
    for (const [shape, options] of [
      ["across", { preferCSSPageSize: true }],
      ["upright", { preferCSSPageSize: true }],
    ]) {
      // Upright as WebKit prints, whatever size the page asks for.
      if (shape === "upright") await page.evaluate(() => document.styleSheets[0].insertRule("@page { size: A4 portrait; }", document.styleSheets[0].cssRules.length));
      const pdf = path.join(folder, `chromium-${shape}.pdf`);
      await page.pdf({ path: pdf, printBackground: true, ...options });
      checkReport(await wordsOf(pdf), names, `Chromium ${shape}`);
    }
    // A chosen pupil prints that pupil alone: さくら of this class, not her namesake of 5年2組.
    await page.evaluate(() => document.body.classList.remove("printed"));
    await page.evaluate((chosen) => {
      let inside = false;
      for (const row of document.querySelectorAll(".class-list .row")) {
        if (row.classList.contains("depth1")) inside = row.querySelector(".name").textContent.startsWith(chosen);
        else if (inside && row.querySelector(".name").textContent === "さくら") return row.click();
      }
    }, CHOSEN);
    await page.getByRole("button", { name: "印刷・PDF" }).click();
    await page.waitForSelector("body.printed");
    const pdf = path.join(folder, "chromium-pupil.pdf");
    await page.pdf({ path: pdf, printBackground: true, preferCSSPageSize: true });
    const pages = await wordsOf(pdf);
    const text = pages.flatMap((p) => p.words.map((w) => w.text)).join("");
    assert.equal(pages.length, 1);
    assert.ok(text.startsWith("さくら") && text.includes(CHOSEN) && !text.includes("5年2組"), text.slice(0, 80));
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("in WebKitGTK, upright and across, and its charts on the screen drawn after printing", async () => {
    const script = path.join(path.dirname(fileURLToPath(import.meta.url)), "webkit-print.py");
    const { stdout } = await run("xvfb-run", ["-a", script, site.base + "summary.html", zip, CHOSEN, folder], { maxBuffer: 16 << 20, timeout: 240_000 });
    const result = JSON.parse(stdout.trim().split("\n").pop());
    assert.equal(result.error, undefined);
    assert.equal(result.failed, undefined);
    assert.ok(result.names.length >= PUPILS);
    assert.deepEqual(result.brokenCaptionWords, [], "the column captions break only between words");
    for (const shape of ["upright", "across"]) checkReport(await wordsOf(path.join(folder, `webkit-${shape}.pdf`)), result.names, `WebKitGTK ${shape}`);
    assert.ok(result.chartsBefore && result.chartsAfter, "the charts on the screen are drawn after printing");
  });
});
