// The teacher's summary page in Debian's Chromium, headless: generated class
// folders opened as a teacher opens them, the figures checked against the
// CSV (and the desktop program's CSV, where its build is given), and the
// printed report read back from the PDF.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { access, appendFile, mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { chromium } from "playwright-core";
import { serve } from "../serve.mjs";
import { classFolder, recordBytes, recordLines, writeFolder } from "./class-folder.mjs";

const run = promisify(execFile);
const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const site = process.env.MIRUTANA_SITE_DIR ?? path.join(root, "build-web/site");

const MARKUP = "<img src=x onerror=alert(1)>";
const CLASSES = { "5年1組": ["あおい", "いつき", MARKUP, "えいた"], "5年2組": ["かい", "きょう", "くるみ"] };
const PUPILS = Object.entries(CLASSES).flatMap(([c, names]) => names.map((name) => ({ className: c, name })));
// The days before today, so that the page opens on every day's records.
const DAYS = [6, 5, 3, 2, 1].map((back) => {
  const d = new Date();
  d.setHours(12, 0, 0, 0);
  d.setDate(d.getDate() - back);
  return d;
});

let server;
let browser;
let base;
let folders;

before(async () => {
  server = await serve(site);
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", args: ["--no-sandbox"] });
  folders = await mkdtemp(path.join(tmpdir(), "mirutana-summary-page-"));
});
after(async () => {
  await browser?.close();
  server?.close();
  if (folders) await rm(folders, { recursive: true, force: true });
});

// A fresh browser profile (its own storage) with the summary page loaded.
async function open({ viewport = { width: 1366, height: 768 }, hasTouch = false, print = false } = {}) {
  const context = await browser.newContext({ viewport, hasTouch, serviceWorkers: "block", acceptDownloads: true });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  page.on("dialog", (d) => {
    problems.push(`a script dialog: ${d.message()}`);
    void d.dismiss();
  });
  // The print dialog is the browser's; the test prints with page.pdf().
  if (print) await page.addInitScript(() => (window.print = () => document.body.classList.add("printed")));
  await page.goto(base + "summary.html");
  await page.waitForSelector("body.ready");
  return { context, page, problems };
}

async function writeClassFolder(name, extra = {}) {
  const folder = path.join(folders, name);
  const files = { ...classFolder({ classes: CLASSES, days: DAYS }), ...extra };
  await writeFolder(folder, files);
  return { path: folder, files };
}

// A pupil's newest set in the generated files, each problem's attempts as
// the page writes them out: "12 × → 1.2 ○".
function newestSetAsTyped(files, className, pupil) {
  const newest = Object.keys(files).filter((f) => f.startsWith(`${className}/${pupil}_`)).pop();
  const lines = new TextDecoder("shift_jis").decode(files[newest]).split("\r\n");
  const start = lines.findLastIndex((l) => l.includes("'スタート'"));
  const problems = [];
  let attempts = [];
  for (const line of lines.slice(start + 1)) {
    const m = /^'.* = ','(.*)',([○×]),/.exec(line);
    if (!m) continue;
    attempts.push(`${m[1]} ${m[2]}`);
    // A problem is settled by a right answer or a third miss.
    if (m[2] === "○" || attempts.length === 3) problems.push(attempts.join(" → ")), (attempts = []);
  }
  return problems;
}

const summaryShown = (page) => page.waitForSelector("main.summary:not([hidden]) .figures tbody tr");

// The cells of the figures table, row by row, as the page shows them.
const tableRows = (page, selector) =>
  page.locator(`${selector} tbody tr`).evaluateAll((rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));

// A CSV of quoted fields; a name written as ="0012" or '=1 reads as its text.
function parseCsv(bytes) {
  const text = bytes.toString("utf8").replace(/^\ufeff/, "");
  const rows = [];
  let row = [];
  let cell = "";
  let quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') (cell += '"'), ++i;
      else if (c === '"') quoted = false;
      else cell += c;
    } else if (c === '"') quoted = true;
    else if (c === ",") row.push(cell), (cell = "");
    else if (c === "\n") row.push(cell), rows.push(row), (row = []), (cell = "");
    else if (c !== "\r") cell += c;
  }
  return rows;
}
const nameOf = (cell) => cell.replace(/^="(.*)"$/s, "$1").replace(/^'/, "");

async function desktopSummary() {
  const build = process.env.MIRUTANA_DESKTOP_BUILD;
  if (!build) return null;
  for (const candidate of [build, path.join(build, "mirutana-summary"), path.join(build, "src/summary/mirutana-summary")])
    if (await access(candidate).then(() => candidate.endsWith("mirutana-summary")).catch(() => false)) return candidate;
  return null;
}

async function downloadCsv(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "CSVに書き出す" }).click()]);
  return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
}

describe("the teacher's summary in Chromium", () => {
  test("a two-class folder chosen through the folder input shows the CSV's figures, the desktop's CSV, a pupil's answers as typed, and markup as text", async () => {
    const folder = await writeClassFolder("kiroku");
    const { context, page, problems } = await open();
    await page.setInputFiles(".folder-input input", folder.path);
    await summaryShown(page);

    // Every pupil in the list by name, the markup one as text.
    const listed = await page.locator(".class-list .row.depth2 .name").allTextContents();
    assert.deepEqual(listed.sort(), PUPILS.map((p) => p.name).sort());
    assert.equal(await page.locator("img").count(), 0);

    // The table's all-level cells are the CSV's, pupil by pupil.
    const csv = await downloadCsv(page);
    assert.match(csv.name, /\.csv$/);
    const [header, ...rows] = parseCsv(csv.bytes);
    const totals = header.map((h, i) => (h.startsWith("全レベル ") ? i : -1)).filter((i) => i >= 0);
    assert.ok(totals.length > 0, "the CSV has columns of all levels");
    const shown = await tableRows(page, ".detail .figures");
    const csvTotals = rows.filter((r) => r[2] === "全レベル");
    assert.equal(csvTotals.length, PUPILS.length);
    for (const r of csvTotals) {
      const row = shown.find((cells) => cells[0] === nameOf(r[1]) && cells[1] === nameOf(r[0]));
      assert.ok(row, `${nameOf(r[1])} is in the table`);
      assert.deepEqual(row.slice(2), totals.map((i) => r[i]), `${nameOf(r[1])}'s figures`);
    }

    // The same bytes as the desktop program writes for the folder.
    const desktop = await desktopSummary();
    if (desktop) {
      const out = path.join(folders, "desktop.csv");
      await run(desktop, ["--csv", out, folder.path], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
      assert.ok((await readFile(out)).equals(csv.bytes), "the page's CSV is the desktop's, byte for byte");
    }

    // A pupil's newest set opens into every answer as it was typed.
    const pupil = CLASSES["5年1組"][0];
    await page.locator(".class-list .row.depth2", { hasText: pupil }).click();
    await page.getByRole("tab", { name: /セットと答え/ }).click();
    await page.locator(".sets .set-opener").first().click();
    const typed = (await tableRows(page, ".sets")).filter((cells) => / =$/.test(cells[0])).map((cells) => cells[3]);
    assert.deepEqual(typed, newestSetAsTyped(folder.files, "5年1組", pupil));

    await context.close();
    assert.deepEqual(problems, []);
  });

  test("this device's own records are followed: a set appended while the page is open shows within ten seconds", async () => {
    const { context, page, problems } = await open({ viewport: { width: 1280, height: 800 }, hasTouch: true });
    const files = classFolder({ classes: { "5年1組": ["あおい", "いつき"] }, days: DAYS });
    // The drill keeps its records flat in the browser's private storage.
    const own = Object.fromEntries(Object.entries(files).map(([p, bytes]) => [p.split("/").pop(), [...bytes]]));
    await page.evaluate(async (own) => {
      const records = await (await navigator.storage.getDirectory()).getDirectoryHandle("records", { create: true });
      for (const [name, bytes] of Object.entries(own)) {
        const w = await (await records.getFileHandle(name, { create: true })).createWritable();
        await w.write(new Uint8Array(bytes));
        await w.close();
      }
    }, own);
    await page.getByRole("button", { name: "この端末の記録" }).tap();
    await summaryShown(page);
    const problemsOf = async (name) => {
      const column = (await page.locator(".detail .figures th").allTextContents()).indexOf("問題数");
      const row = (await tableRows(page, ".detail .figures")).find((cells) => cells[0] === name);
      return Number(row?.[column]);
    };
    const before = await problemsOf("いつき");
    assert.ok(before > 0);

    // いつき signs in again and finishes a set of five problems.
    const newest = Object.keys(own).filter((n) => n.startsWith("いつき_")).pop();
    const set = recordLines("いつき", 15 * 3600, [3], () => 0.3).slice(1);
    await page.evaluate(
      async ([name, bytes]) => {
        const records = await (await navigator.storage.getDirectory()).getDirectoryHandle("records");
        const handle = await records.getFileHandle(name);
        const w = await handle.createWritable({ keepExistingData: true });
        await w.seek((await handle.getFile()).size);
        await w.write(new Uint8Array(bytes));
        await w.close();
      },
      [newest, [...recordBytes(set)]],
    );
    const shownBy = Date.now() + 10_000;
    while ((await problemsOf("いつき")) !== before + 5 && Date.now() < shownBy) await new Promise((r) => setTimeout(r, 200));
    assert.equal(await problemsOf("いつき"), before + 5);

    await context.close();
    assert.deepEqual(problems, []);
  });

  test("a dropped record file that cannot be read is listed among the unread, and the summary says it is partial", async () => {
    const { files } = await writeClassFolder("dropped");
    const folder = path.join(folders, "dropped", "5年2組");
    const names = Object.keys(files).filter((f) => f.startsWith("5年2組/")).map((f) => f.split("/")[1]);
    const { context, page, problems } = await open();
    // The teacher drags files from a stick; one changes (a pupil's drill
    // writes to it) before the page reads it, so the browser refuses it.
    await page.evaluate(() => {
      const input = document.createElement("input");
      input.type = "file";
      input.multiple = true;
      input.id = "dragged";
      input.hidden = true;
      document.body.append(input);
    });
    await page.setInputFiles("#dragged", names.map((n) => path.join(folder, n)));
    const changed = names[0];
    await appendFile(path.join(folder, changed), recordBytes(recordLines("かい", 16 * 3600, [2], () => 0.5).slice(1)));
    await page.evaluate(() => {
      const data = new DataTransfer();
      for (const file of document.getElementById("dragged").files) data.items.add(file);
      document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
    });
    await summaryShown(page);
    const unreadTab = page.getByRole("tab", { name: /読めなかったもの/ });
    await unreadTab.click();
    const unread = await tableRows(page, ".unread");
    assert.ok(unread.some((cells) => cells[0].endsWith(changed) && cells[1] === "全部"), JSON.stringify(unread));
    assert.match(await page.locator(".status .warn").first().textContent(), /読めなかった/);

    await context.close();
    assert.deepEqual(problems, []);
  });

  test("the printed report holds a class page, then a page per pupil, with each name and every figure column", async () => {
    const folder = await writeClassFolder("printed");
    const { context, page, problems } = await open({ print: true });
    await page.setInputFiles(".folder-input input", folder.path);
    await summaryShown(page);
    const captions = await page.locator(".detail .figures th").allTextContents();
    await page.getByRole("button", { name: "印刷・PDF" }).click();
    await page.waitForSelector("body.printed");
    const pdf = path.join(folders, "report.pdf");
    await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });

    const { stdout: info } = await run("pdfinfo", [pdf]);
    const pages = Number(/Pages:\s+(\d+)/.exec(info)[1]);
    assert.ok(pages >= Object.keys(CLASSES).length + PUPILS.length, `${pages} pages`);
    const { stdout } = await run("pdftotext", ["-raw", "-enc", "UTF-8", pdf, "-"]);
    const text = stdout.replace(/\s+/g, "");
    for (const { name } of PUPILS) assert.ok(text.includes(name.replace(/\s+/g, "")), `${name} is in the PDF`);
    for (const caption of captions) assert.ok(text.includes(caption.replace(/\s+/g, "")), `${caption} is in the PDF`);
    // Each class's page comes first, then a page for each of its pupils,
    // each headed by the name (pdftotext ends each page with a form feed).
    const starts = stdout.split("\f").map((p) => p.trim().split("\n")[0].trim());
    for (const [className, names] of Object.entries(CLASSES)) {
      const classPage = starts.findIndex((s) => s.startsWith(className));
      assert.ok(classPage >= 0, `${className} has a page`);
      for (const name of names) assert.ok(starts.findIndex((s) => s.startsWith(name)) > classPage, `${name} has a page after the class's`);
    }

    await context.close();
    assert.deepEqual(problems, []);
  });
});
