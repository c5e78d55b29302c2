// The teacher's summary page in Debian's Chromium, headless: generated class
// folders opened as a teacher opens them, the figures checked against the
// CSV (and the desktop program's CSV, where its build is given), and the
// printed report read back from the PDF.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { access, appendFile, mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { zipSync } from "fflate";
import { root, startSite } from "./served-site.mjs";
import { classFolders, writeFolder } from "./class-folders.mjs";
import { classHandIns } from "./hand-ins.mjs";

const run = promisify(execFile);

const MARKUP = "<img src=x onerror=alert(1)>";
// One more problem answered, as the drill appends it to a pupil's file.
const ANOTHER_PROBLEM = Buffer.from("レベル02,'スタート','15:00:00'\r\n'0.2 X 4 = ','0.8',○,6,6'\r\n", "utf8");

let browser;
let base;
let stop;
let folders;

before(async () => {
  ({ browser, base, close: stop } = await startSite());
  folders = await mkdtemp(path.join(tmpdir(), "mirutana-summary-page-"));
});
after(async () => {
  await stop?.();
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

// Two generated classes (names a page or a spreadsheet could take for
// something else among them) written to a folder of the test's own.
async function writeClassFolder(name, size = { pupils: 4, days: 3 }) {
  const folder = path.join(folders, name);
  const files = classFolders(size);
  await writeFolder(folder, files);
  return { path: folder, files };
}

// A pupil's newest set in the generated files, each problem's attempts as
// the page writes them out: "12 × → 1.2 ○".
function newestSetAsTyped(files, className, pupil) {
  const newest = files.filter((f) => f.path.startsWith(`${className}/${pupil}_`)).pop();
  const lines = newest.bytes.toString("utf8").split("\r\n");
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

// A pupil's problems in the figures table shown.
async function problemsOf(page, name) {
  const column = (await page.locator(".detail .figures th").allTextContents()).indexOf("問題数");
  const row = (await tableRows(page, ".detail .figures")).find((cells) => cells[0] === name);
  return Number(row?.[column]);
}

// Waits, as a teacher would, up to ten seconds for a pupil's problems to read `count`.
async function problemsShownWithin10s(page, name, count) {
  const shownBy = Date.now() + 10_000;
  while ((await problemsOf(page, name)) !== count && Date.now() < shownBy) await new Promise((r) => setTimeout(r, 200));
  assert.equal(await problemsOf(page, name), count);
}

// Appends bytes to a file of the browser's private storage, as the drill
// appends a line: `path` is its folders, then its name.
function appendInPrivateStorage(page, path, bytes) {
  return page.evaluate(
    async ([path, bytes]) => {
      let dir = await navigator.storage.getDirectory();
      for (const folder of path.slice(0, -1)) dir = await dir.getDirectoryHandle(folder);
      const handle = await dir.getFileHandle(path.at(-1));
      const w = await handle.createWritable({ keepExistingData: true });
      await w.seek((await handle.getFile()).size);
      await w.write(new Uint8Array(bytes));
      await w.close();
    },
    [path, [...bytes]],
  );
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

// The desktop program, where its build is given (scripts/test.sh builds it).
async function desktopSummary() {
  const build = process.env.MIRUTANA_DESKTOP_BUILD;
  if (!build) return null;
  const program = path.join(build, "src/summary/mirutana-summary");
  return (await access(program).then(() => true, () => false)) ? program : null;
}

async function downloadCsv(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "CSVに書き出す" }).click()]);
  return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
}

describe("the teacher's summary in Chromium", () => {
  test("a folder of hundreds of files, handed to the reader a few hundred at a time, is read whole: the desktop's CSV", async () => {
    const folder = await writeClassFolder("many", { pupils: 30, days: 10 });
    const { context, page, problems } = await open();
    await page.setInputFiles(".folder-input input", folder.path);
    await summaryShown(page);
    const csv = await downloadCsv(page);
    const pupils = parseCsv(csv.bytes).filter((r) => r[2] === "全レベル").length;
    assert.ok(pupils >= 60);
    assert.equal(await page.locator(".class-list .row.depth2").count(), pupils);
    const desktop = await desktopSummary();
    if (desktop) {
      const out = path.join(folders, "many.csv");
      await run(desktop, ["--csv", out, folder.path], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
      assert.ok((await readFile(out)).equals(csv.bytes), "the page's CSV is the desktop's, byte for byte");
    }
    await context.close();
    assert.deepEqual(problems, []);
  });

  test("a two-class folder chosen through the folder input shows the CSV's figures, the desktop's CSV, a pupil's answers as typed, and markup as text", async () => {
    const folder = await writeClassFolder("kiroku");
    const { context, page, problems } = await open();
    await page.setInputFiles(".folder-input input", folder.path);
    await summaryShown(page);

    // The table's all-level cells are the CSV's, pupil by pupil.
    const csv = await downloadCsv(page);
    assert.match(csv.name, /\.csv$/);
    const [header, ...rows] = parseCsv(csv.bytes);
    const totals = header.map((h, i) => (h.startsWith("全レベル ") ? i : -1)).filter((i) => i >= 0);
    assert.ok(totals.length > 0, "the CSV has columns of all levels");
    const shown = await tableRows(page, ".detail .figures");
    const csvTotals = rows.filter((r) => r[2] === "全レベル");
    assert.equal(shown.length, csvTotals.length);

    // Every pupil in the list by name, the markup one as text.
    const listed = await page.locator(".class-list .row.depth2 .name").allTextContents();
    assert.deepEqual(listed.sort(), csvTotals.map((r) => nameOf(r[1])).sort());
    assert.ok(listed.includes(MARKUP));
    assert.equal(await page.locator("img").count(), 0);

    for (const r of csvTotals) {
      const row = shown.find((cells) => cells[0] === nameOf(r[1]) && cells[1] === nameOf(r[0]));
      assert.ok(row, `${nameOf(r[1])} is in the table`);
      assert.deepEqual(row.slice(-totals.length), totals.map((i) => r[i]), `${nameOf(r[1])}'s figures`);
    }

    // The same bytes as the desktop program writes for the folder.
    const desktop = await desktopSummary();
    if (desktop) {
      const out = path.join(folders, "desktop.csv");
      await run(desktop, ["--csv", out, folder.path], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
      assert.ok((await readFile(out)).equals(csv.bytes), "the page's CSV is the desktop's, byte for byte");
    }

    // A heading sorts the table by its column's figures, most first.
    const problemsColumn = (await page.locator(".detail .figures th").allTextContents()).indexOf("問題数");
    await page.locator(".detail .figures th").nth(problemsColumn).click();
    const sorted = (await tableRows(page, ".detail .figures")).map((cells) => Number(cells[problemsColumn]));
    assert.deepEqual(sorted, [...sorted].sort((a, b) => b - a));
    assert.equal(sorted.length, csvTotals.length);

    // One day chosen: the figures are that day's alone.
    const all = sorted.reduce((a, b) => a + b, 0);
    await page.locator(".period select").selectOption("range");
    for (const input of await page.locator(".range input").all()) await input.fill("2026-06-09");
    await page.locator(".range input").last().dispatchEvent("change");
    await page.waitForFunction(() => document.querySelector(".status").textContent.includes("2026/06/09"));
    const day = (await tableRows(page, ".detail .figures")).reduce((sum, cells) => sum + Number(cells[problemsColumn] || 0), 0);
    assert.ok(day > 0 && day < all, `${day} of ${all} problems on one day`);
    await page.locator(".period select").selectOption("all");
    await page.waitForFunction(() => document.querySelector(".status").textContent.includes("すべての日"));

    // A pupil's newest set opens into every answer as it was typed.
    const pupil = MARKUP;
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
    // The drill keeps its records flat in the browser's private storage.
    const own = Object.fromEntries(
      classFolders({ pupils: 3, days: 2 })
        .filter((f) => /^5年1組\/[^/]*\.REC$/.test(f.path))
        .map((f) => [f.path.split("/").pop(), [...f.bytes]]),
    );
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
    const before = await problemsOf(page, "さくら");
    assert.ok(before > 0);

    // さくら starts a set and answers its first problem.
    const newest = Object.keys(own).filter((n) => n.startsWith("さくら_")).pop();
    await appendInPrivateStorage(page, ["records", newest], ANOTHER_PROBLEM);
    await problemsShownWithin10s(page, "さくら", before + 1);

    await context.close();
    assert.deepEqual(problems, []);
  });

  test("a folder chosen with the folder picker is followed, and after a reload one tap opens it again", async () => {
    // Headless Chromium shows no picker: it hands over a folder of the
    // private storage instead, and the permission asked is counted.
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, serviceWorkers: "block" });
    await context.addInitScript(() => {
      window.showDirectoryPicker = async () => (await navigator.storage.getDirectory()).getDirectoryHandle("share");
      const proto = FileSystemHandle.prototype;
      proto.queryPermission = async () => (sessionStorage.getItem("granted") ? "granted" : "prompt");
      proto.requestPermission = async () => {
        localStorage.setItem("asked", String(Number(localStorage.getItem("asked") ?? 0) + 1));
        sessionStorage.setItem("granted", "1");
        return "granted";
      };
    });
    const page = await context.newPage();
    const problems = [];
    page.on("pageerror", (e) => problems.push(e.message));
    await page.goto(base + "summary.html");
    await page.waitForSelector("body.ready");
    // (The private storage takes no backslash in a name.)
    const files = classFolders({ pupils: 3, days: 2 }).filter((f) => /^[^/\\]+\/[^/\\]+\.(REC|dat)$/.test(f.path));
    await page.evaluate(async (files) => {
      const share = await (await navigator.storage.getDirectory()).getDirectoryHandle("share", { create: true });
      for (const { path, bytes } of files) {
        const [folder, name] = path.split("/");
        const dir = await share.getDirectoryHandle(folder, { create: true });
        const w = await (await dir.getFileHandle(name, { create: true })).createWritable();
        await w.write(new Uint8Array(bytes));
        await w.close();
      }
    }, files.map((f) => ({ path: f.path, bytes: [...f.bytes] })));

    await page.getByRole("button", { name: "フォルダを選ぶ" }).click();
    await summaryShown(page);
    const classList = await page.locator(".class-list").textContent();
    assert.ok(classList.includes("5年1組") && classList.includes("5年2組"), classList);
    await page.locator(".class-list").getByText("5年1組", { exact: false }).first().click();
    const before = await problemsOf(page, "さくら");
    assert.ok(before > 0);
    const newest = files.filter((f) => f.path.startsWith("5年1組/さくら_") && f.path.endsWith(".REC")).pop().path.split("/")[1];
    await appendInPrivateStorage(page, ["share", "5年1組", newest], ANOTHER_PROBLEM);
    await problemsShownWithin10s(page, "さくら", before + 1);

    // The next visit: the folder is offered by name, and one tap asks the
    // browser's permission once and opens it.
    await page.reload();
    await page.waitForSelector("body.ready");
    assert.equal(await page.evaluate(() => localStorage.getItem("asked")), null);
    await page.getByRole("button", { name: "前回のフォルダ「share」を開く" }).click();
    await summaryShown(page);
    assert.equal(await page.evaluate(() => localStorage.getItem("asked")), "1");
    assert.ok((await page.locator(".class-list").textContent()).includes("5年2組"));

    await context.close();
    assert.deepEqual(problems, []);
  });

  test("a class folder dragged from the file manager is read as a chosen folder, the desktop's CSV, and followed on the disk itself", async () => {
    // A folder's handle lists no name that Windows refuses (the drill
    // writes none: it refuses such a pupil's name at sign-in).
    const files = classFolders().filter((f) => !/[\\:*?"<>|]/.test(path.basename(f.path)));
    const folder = { path: path.join(folders, "dragged"), files };
    await writeFolder(folder.path, files);
    const { context, page, problems } = await open();
    // DevTools' drag events carry the real folder, as a drag from the file
    // manager does: the browser hands the page the folder's handle.
    const session = await context.newCDPSession(page);
    const data = { items: [], files: [folder.path], dragOperationsMask: 1 };
    for (const type of ["dragEnter", "dragOver", "drop"]) await session.send("Input.dispatchDragEvent", { type, x: 683, y: 400, data });
    await summaryShown(page);
    const classList = await page.locator(".class-list").textContent();
    assert.ok(classList.includes("5年1組") && classList.includes("5年2組"), classList);
    assert.match(await page.locator(".status").textContent(), /dragged/);

    const desktop = await desktopSummary();
    if (desktop) {
      const out = path.join(folders, "dragged.csv");
      await run(desktop, ["--csv", out, folder.path], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
      assert.ok((await readFile(out)).equals((await downloadCsv(page)).bytes), "the page's CSV is the desktop's, byte for byte");
    }

    // さくら answers one more problem: the drill appends it to her file on the disk.
    await page.locator(".class-list").getByText("5年1組", { exact: false }).first().click();
    const before = await problemsOf(page, "さくら");
    assert.ok(before > 0);
    const newest = folder.files.filter((f) => f.path.startsWith("5年1組/さくら_") && f.path.endsWith(".REC")).pop().path;
    await appendFile(path.join(folder.path, newest), ANOTHER_PROBLEM);
    await problemsShownWithin10s(page, "さくら", before + 1);

    // A pupil signs in for the first time: a new file, and a new name in the list.
    await writeFile(path.join(folder.path, "5年1組", "ひかり_0609_1500.REC"), Buffer.concat([Buffer.from("ミルタナ 'ひかり'\r\n"), ANOTHER_PROBLEM]));
    await page.locator(".class-list .row.depth2", { hasText: "ひかり" }).waitFor({ timeout: 10_000 });

    // The next visit offers the folder by its name.
    await page.reload();
    await page.waitForSelector("body.ready");
    await page.getByRole("button", { name: "前回のフォルダ「dragged」を開く" }).waitFor();

    await context.close();
    assert.deepEqual(problems, []);
  });

  test("a dropped record file that cannot be read is listed among the unread, and the summary says it is partial", async () => {
    const { files } = await writeClassFolder("dropped");
    const folder = path.join(folders, "dropped", "5年2組");
    const names = files.filter((f) => /^5年2組\/[^/]*\.REC$/.test(f.path)).map((f) => f.path.split("/")[1]);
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
    await appendFile(path.join(folder, changed), ANOTHER_PROBLEM);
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

  test("a zip of a class folder prints a class page, then a page per pupil, with each name and every figure column", async () => {
    // The folder zipped, as a device's export or a share's copy comes.
    const zip = path.join(folders, "kiroku.zip");
    const files = classFolders({ pupils: 4, days: 3 });
    await writeFile(zip, zipSync(Object.fromEntries(files.map((f) => [`kiroku/${f.path}`, [new Uint8Array(f.bytes), { mtime: new Date(f.modified) }]]))));
    const { context, page, problems } = await open({ print: true });
    await page.setInputFiles(".zip-input input", zip);
    await summaryShown(page);
    const captions = await page.locator(".detail .figures th").allTextContents();
    // The classes as the list shows them, each with its pupils.
    const classes = await page.locator(".class-list .row").evaluateAll((rows) => {
      const found = [];
      for (const row of rows) {
        const name = row.querySelector(".name").textContent;
        if (row.classList.contains("depth1")) found.push({ title: name, names: [] });
        else if (row.classList.contains("depth2")) found.at(-1).names.push(name);
      }
      return found;
    });
    const names = classes.flatMap((c) => c.names);
    assert.ok(names.includes(MARKUP));
    await page.getByRole("button", { name: "印刷・PDF" }).click();
    await page.waitForSelector("body.printed");
    const pdf = path.join(folders, "report.pdf");
    await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });

    const { stdout: info } = await run("pdfinfo", [pdf]);
    const pages = Number(/Pages:\s+(\d+)/.exec(info)[1]);
    assert.ok(pages >= classes.length + names.length, `${pages} pages`);
    const { stdout } = await run("pdftotext", ["-raw", "-enc", "UTF-8", pdf, "-"]);
    const text = stdout.replace(/\s+/g, "");
    for (const name of names) assert.ok(text.includes(name.replace(/\s+/g, "")), `${name} is in the PDF`);
    for (const caption of captions) assert.ok(text.includes(caption.replace(/\s+/g, "")), `${caption} is in the PDF`);
    // Each class's page comes first, then a page for each of its pupils,
    // each headed by the name (pdftotext ends each page with a form feed).
    const starts = stdout.split("\f").map((p) => p.trim().split("\n")[0].trim());
    const expected = classes.flatMap((c) => [c.title, ...c.names]);
    let next = 0;
    for (const start of starts) if (next < expected.length && start.startsWith(expected[next])) ++next;
    assert.equal(expected[next], undefined, `pages in order: ${JSON.stringify(starts)}`);

    await context.close();
    assert.deepEqual(problems, []);
  });

  test("a class's 36 hand-in zips, chosen at once or dropped as their folder: each of the 35 pupils once, the status line counts them, the CSV is the desktop's", async () => {
    const { zips, pupils } = classHandIns();
    const paths = [];
    for (const z of zips) {
      const where = path.join(folders, z.path);
      await mkdir(path.dirname(where), { recursive: true });
      await writeFile(where, z.bytes);
      paths.push(where);
    }
    const ways = [
      ["chosen with the zip input", (page) => page.setInputFiles(".zip-input input", paths)],
      [
        "their folder dropped",
        async (page, context) => {
          const session = await context.newCDPSession(page);
          const data = { items: [], files: [path.join(folders, "hand-ins")], dragOperationsMask: 1 };
          for (const type of ["dragEnter", "dragOver", "drop"]) await session.send("Input.dispatchDragEvent", { type, x: 683, y: 400, data });
        },
      ],
    ];
    const csvs = [];
    for (const [way, give] of ways) {
      const { context, page, problems } = await open();
      await give(page, context);
      await summaryShown(page);
      const names = await page.locator(".class-list .row.depth2 .name").allTextContents();
      assert.deepEqual([...names].sort(), [...pupils].sort(), way);
      assert.match(await page.locator(".status span").first().textContent(), /zip 36 ・ そのファイル \d+ ・ 児童 35人/, way);
      csvs.push((await downloadCsv(page)).bytes.toString("utf8"));
      await context.close();
      assert.deepEqual(problems, [], way);
    }
    assert.equal(csvs[1], csvs[0]);
    const program = await desktopSummary();
    if (program) {
      const out = path.join(folders, "hand-ins.csv");
      await run(program, ["--csv", out, path.join(folders, "hand-ins")], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
      assert.equal(csvs[0], (await readFile(out)).toString("utf8"));
    }
  });
});
