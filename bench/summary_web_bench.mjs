// The teacher's summary page with a school's year: a folder of 10,000 record
// files (six classes of thirty pupils, each file a sign-in with two to four
// sets, Windows-31J) and a copy file per pupil, given to the page through its
// folder input in Debian's Chromium (headless), and the desktop program's
// CSV export of the same folder in the same run. Prints a Markdown table; no
// figure is asserted.
// Usage: node bench/summary_web_bench.mjs [desktop build folder]
//   (after scripts/build-web.sh; the desktop part needs the build's
//   src/summary/mirutana-summary, by default build/)
import { execFile } from "node:child_process";
import { appendFile, mkdir, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const require = createRequire(path.join(root, "web/package.json"));
const { chromium } = require("playwright-core");
const { serve } = await import(path.join(root, "web/serve.mjs"));
const site = path.join(root, "build-web/site");
const desktop = path.join(path.resolve(process.argv[2] ?? path.join(root, "build")), "src/summary/mirutana-summary");
const runs = 3;
const run = promisify(execFile);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Windows-31J, the drill's encoding: the browser-grade decoder read backwards.
const sjis = new Map();
{
  const decoder = new TextDecoder("shift_jis");
  for (let lead = 0x81; lead <= 0xfc; ++lead)
    for (let trail = 0x40; trail <= 0xfc && (lead < 0xa0 || lead >= 0xe0); ++trail) {
      const c = decoder.decode(Uint8Array.of(lead, trail));
      if (c.length === 1 && c !== "\ufffd" && !sjis.has(c)) sjis.set(c, [lead, trail]);
    }
}
const encode = (text) => Buffer.from([...text].flatMap((c) => (c.charCodeAt(0) < 0x80 ? [c.charCodeAt(0)] : sjis.get(c))));

// A seeded random source, so that every run reads the same year.
let seed = 20240401;
const random = () => {
  seed = (seed * 1103515245 + 12345) >>> 0;
  return seed / 2 ** 32;
};
const draw = (low, high) => low + Math.floor(random() * (high - low + 1));
const two = (n) => String(n).padStart(2, "0");
const clock = (s) => `${two(Math.floor(s / 3600) % 24)}:${two(Math.floor(s / 60) % 60)}:${two(s % 60)}`;

function signIn(name, start) {
  const lines = [`ミルタナ '${name}'`];
  let at = start;
  for (let s = draw(2, 4); s > 0; --s) {
    const level = draw(1, 10);
    at += 20;
    lines.push(`レベル${two(level)},'スタート','${clock(at)}'`);
    let total = 0;
    for (let q = [5, 8, 10][draw(0, 2)]; q > 0; --q) {
      const a = draw(1, 9);
      const b = draw(2, 9);
      const product = a * b;
      const answer = product % 10 === 0 ? String(product / 10) : `${Math.floor(product / 10)}.${product % 10}`.replace(/^\./, "0.");
      let taken = 0;
      for (let attempt = 1; attempt <= 3; ++attempt) {
        const seconds = draw(3, 25);
        taken += seconds;
        total += seconds;
        const right = random() >= 0.25;
        lines.push(`'0.${a} X ${b} = ','${right ? answer : `${answer}1`}',${right ? "○" : "×"},${total},${taken}'`);
        if (right) break;
      }
    }
    at += total + 2;
    lines.push(`レベル01,'メニューへもどる','${clock(at)}'`);
  }
  return encode(lines.map((l) => `${l}\r\n`).join(""));
}

async function writeYear(folder) {
  const files = 10000;
  const classes = 6;
  const pupils = 30;
  const perPupil = Math.floor(files / (classes * pupils)) + 1;
  let written = 0;
  for (let c = 1; c <= classes; ++c) {
    const classFolder = path.join(folder, `5年${c}組`);
    await mkdir(path.join(classFolder, "kiroku"), { recursive: true });
    for (let p = 1; p <= pupils && written < files; ++p) {
      const name = `児童${c}-${p}`;
      let last = null;
      for (let f = 0; f < perPupil && written < files; ++f, ++written) {
        const month = 4 + (Math.floor(f / 8) % 9);
        const day = 1 + (f % 8) * 3;
        const minute = 9 * 60 + (f % 5) * 50;
        last = signIn(name, minute * 60);
        await writeFile(path.join(classFolder, `${name}_${two(month)}${two(day)}_${two(Math.floor(minute / 60))}${two(minute % 60)}.REC`), last);
      }
      await writeFile(path.join(classFolder, "kiroku", `${name}.dat`), last);
    }
  }
  return written;
}

// The renderers' resident memory now and at their peak (kB), read from
// /proc: the page, its reading worker and its WebAssembly live in one of
// them; Chromium keeps one or two more, idle, beside it, so the figure
// that tells is what the reading added.
async function rendererMemory(cdp) {
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  const out = { rss: 0, peak: 0 };
  for (const p of processInfo.filter((p) => p.type === "renderer")) {
    const status = await readFile(`/proc/${p.id}/status`, "utf8").catch(() => "");
    out.rss += Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0);
    out.peak += Number(/VmHWM:\s+(\d+)/.exec(status)?.[1] ?? 0);
  }
  return out;
}

const work = await mkdtemp(path.join(tmpdir(), "mirutana-summary-web-bench-"));
const folder = path.join(work, "kiroku");
const written = await writeYear(folder);
const server = await serve(site);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--enable-precise-memory-info"] });
const cdp = await browser.newBrowserCDPSession();
const rows = [];

// The JS heap of the page's workers, through a DevTools session of the
// page's own that attaches to them.
async function workerHeaps(context, page) {
  const session = await context.newCDPSession(page);
  const attached = [];
  const waiting = new Map();
  session.on("Target.attachedToTarget", (e) => attached.push(e.sessionId));
  session.on("Target.receivedMessageFromTarget", (e) => {
    const m = JSON.parse(e.message);
    waiting.get(m.id)?.(m.result);
  });
  await session.send("Target.setAutoAttach", { autoAttach: true, waitForDebuggerOnStart: false, flatten: false });
  let id = 0;
  const ask = (sessionId, method) =>
    new Promise((resolve) => {
      waiting.set(++id, resolve);
      void session.send("Target.sendMessageToTarget", { sessionId, message: JSON.stringify({ id, method }) });
    });
  return async () => {
    let used = 0;
    for (const worker of attached) used += (await ask(worker, "Runtime.getHeapUsage")).usedSize;
    return used;
  };
}

// A folder dropped on the page, as a teacher drags it from the file
// manager: DevTools' drag events carry the real folder, and the browser
// hands over its handle, so the page reads it as a folder chosen with
// フォルダを選ぶ (and follows it).
async function dropFolder(context, page, dropped) {
  const session = await context.newCDPSession(page);
  const data = { items: [], files: [dropped], dragOperationsMask: 1 };
  for (const type of ["dragEnter", "dragOver", "drop"]) await session.send("Input.dispatchDragEvent", { type, x: 683, y: 400, data });
}

// From opening to `mark`: "mirutana-summary-read" when every file found is
// read (the figures then summed and shown), "mirutana-summary-shown".
const after = (page, mark = "mirutana-summary-shown") =>
  page.evaluate(
    (mark) => performance.getEntriesByName(mark)[0].startTime - performance.getEntriesByName("mirutana-summary-open")[0].startTime,
    mark,
  );
const shownAfter = (page) => after(page);
const readAndShown = (t) => `${(t.read / 1000).toFixed(2)} s / ${(t.time / 1000).toFixed(2)} s`;
const coreBytes = (page) => page.evaluate(() => performance.getEntriesByName("mirutana-summary-memory").at(-1)?.detail?.coreBytes ?? 0);

// Opens `opened` in a fresh page `runs` times; the first run's memory too.
async function timeOpening(open, opened, count = runs) {
  const times = [];
  const readTimes = [];
  let memory = null;
  for (let i = 0; i < count; ++i) {
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, serviceWorkers: "block" });
    const page = await context.newPage();
    const heaps = await workerHeaps(context, page);
    await page.goto(base + "summary.html");
    await page.waitForSelector("body.ready");
    const before = await rendererMemory(cdp);
    await open(context, page, opened);
    await page.waitForFunction(() => performance.getEntriesByName("mirutana-summary-shown").length > 0, null, { timeout: 600_000 });
    times.push(await shownAfter(page));
    readTimes.push(await after(page, "mirutana-summary-read"));
    if (i === 0) {
      // Measured in the first run, while the page's renderer is the only one.
      const heap = await page.evaluate(() => performance.memory?.usedJSHeapSize ?? 0);
      memory = { heap, core: await coreBytes(page), worker: await heaps(), before, ...(await rendererMemory(cdp)) };
    }
    await context.close();
  }
  return { time: median(times), read: median(readTimes), memory };
}
const mb = (bytes) => `${(bytes / 1024 / 1024).toFixed(1)} MB`;
const grown = (m) =>
  `${(m.before.rss / 1024).toFixed(0)} MB → ${(m.rss / 1024).toFixed(0)} MB (peak ${(m.peak / 1024).toFixed(0)} MB): reading added ${((m.rss - m.before.rss) / 1024).toFixed(0)} MB`;

rows.push(["Files read", `${written} record files and ${6 * 30} copy files`, ""]);
const dropped = await timeOpening(dropFolder, folder);
rows.push([
  "Page: the folder dropped, read as a folder chosen with フォルダを選ぶ: from opening to every file read / to the summary shown (median of 3)",
  readAndShown(dropped),
  "≤ 3 s",
]);
const input = await timeOpening((context, page, opened) => page.setInputFiles(".folder-input input", opened), folder);
rows.push([
  "Page: the folder through the folder input (Safari's way; フォルダのファイルを読み込む in Chromium): to every file read / to shown (median of 3)",
  readAndShown(input),
  "≤ 3 s",
]);
const memory = dropped.memory;
rows.push(["Page: JS heap after reading, the page's / the reading worker's", `${mb(memory.heap)} / ${mb(memory.worker)}`, ""]);
rows.push(["Page: the summary core's WebAssembly memory after reading", mb(memory.core), ""]);
rows.push(["Page: renderer processes (page, reading worker, its WebAssembly), resident before opening → after reading", grown(memory), ""]);

// The dropped folder followed for 30 s with nothing changing (from 10 s
// after it is shown), then a line
// appended to a pupil's file on the disk: the processor time all of the
// browser's processes took meanwhile, their memory, and how long the line
// took to show.
{
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(base + "summary.html");
  await page.waitForSelector("body.ready");
  await dropFolder(context, page, folder);
  await page.waitForFunction(() => performance.getEntriesByName("mirutana-summary-shown").length > 0, null, { timeout: 120_000 });
  const processes = async () => {
    const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
    let cpu = 0;
    let rss = 0;
    for (const p of processInfo) {
      cpu += p.cpuTime;
      const status = await readFile(`/proc/${p.id}/status`, "utf8").catch(() => "");
      rss += Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0);
    }
    return { cpu, rss };
  };
  // The page starts watching the folder once it is shown, and the look
  // after lists everything once more: measured from 10 s on.
  await new Promise((resolve) => setTimeout(resolve, 10_000));
  const start = await processes();
  let most = start.rss;
  for (let s = 0; s < 30; ++s) {
    await new Promise((resolve) => setTimeout(resolve, 1000));
    most = Math.max(most, (await processes()).rss);
  }
  const end = await processes();
  rows.push([
    "Page: the dropped folder followed 30 s (from 10 s after shown), nothing changing: the browser's processor time / its processes' memory, resident at the start → the most",
    `${(end.cpu - start.cpu).toFixed(1)} s / ${(start.rss / 1024).toFixed(0)} MB → ${(most / 1024).toFixed(0)} MB`,
    "",
  ]);
  const shownBefore = await page.evaluate(() => performance.getEntriesByName("mirutana-summary-shown").length);
  const pupilFile = (await readdir(path.join(folder, "5年1組"))).find((f) => f.endsWith(".REC"));
  const appended = Date.now();
  await appendFile(path.join(folder, "5年1組", pupilFile), Buffer.from("レベル02,'スタート','15:00:00'\r\n'0.2 X 4 = ','0.8',○,6,6'\r\n", "utf8"));
  await page.waitForFunction((n) => performance.getEntriesByName("mirutana-summary-shown").length > n, shownBefore, { timeout: 120_000 });
  rows.push(["Page: then a line appended to a pupil's file: shown after", `${((Date.now() - appended) / 1000).toFixed(1)} s`, "≤ 10 s"]);
  await context.close();
}

// The same year as this device's own records (the browser's private
// storage, as the drill keeps them: record files in records/, copies in
// copies/), opened with この端末の記録: the worker reaches each file
// itself, as with a folder chosen with the folder picker, and follows it.
{
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, serviceWorkers: "block" });
  const page = await context.newPage();
  // A page of the site's origin without the summary's script, to fill the storage.
  await page.goto(base + "icon.svg");
  const files = [];
  for (const entry of await readdir(folder, { recursive: true, withFileTypes: true }))
    if (entry.isFile()) files.push(path.join(entry.parentPath ?? entry.path, entry.name));
  for (let i = 0; i < files.length; i += 500) {
    const batch = [];
    for (const f of files.slice(i, i + 500))
      batch.push([f.endsWith(".dat") ? "copies" : "records", path.basename(f), (await readFile(f)).toString("base64")]);
    await page.evaluate(async (batch) => {
      const root = await navigator.storage.getDirectory();
      await Promise.all(
        batch.map(async ([where, name, base64]) => {
          const dir = await root.getDirectoryHandle(where, { create: true });
          const w = await (await dir.getFileHandle(name, { create: true })).createWritable();
          await w.write(Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
          await w.close();
        }),
      );
    }, batch);
  }
  const own = [];
  const ownRead = [];
  for (let i = 0; i < runs; ++i) {
    await page.goto(base + "summary.html");
    await page.waitForSelector("body.ready");
    await page.getByRole("button", { name: "この端末の記録" }).click();
    await page.waitForFunction(() => performance.getEntriesByName("mirutana-summary-shown").length > 0, null, { timeout: 120_000 });
    own.push(await shownAfter(page));
    ownRead.push(await after(page, "mirutana-summary-read"));
  }
  rows.push([
    "Page: the same files as this device's records (この端末の記録): to every file read / to shown (median of 3)",
    readAndShown({ read: median(ownRead), time: median(own) }),
    "≤ 3 s",
  ]);
  await context.close();
}

// The desktop program on the same folder: its CSV export timed, and its
// peak resident memory, from a small python wrapper (getrusage).
const measure = `
import resource, subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[1:], check=False, stdout=subprocess.DEVNULL)
print(time.monotonic() - start, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
`;
async function desktopRun(opened) {
  const { stdout } = await run("python3", ["-c", measure, desktop, "--csv", path.join(work, "desktop.csv"), opened], {
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
  });
  const [seconds, kb] = stdout.trim().split(/\s+/).map(Number);
  return { seconds, kb };
}
try {
  const desktopRuns = [];
  for (let i = 0; i < runs; ++i) desktopRuns.push(await desktopRun(folder));
  rows.push(["Desktop: `mirutana-summary --csv` of the same folder (median of 3)", `${median(desktopRuns.map((r) => r.seconds)).toFixed(2)} s`, "≤ 2 s"]);
  rows.push(["Desktop: its peak resident memory", `${(Math.max(...desktopRuns.map((r) => r.kb)) / 1024).toFixed(0)} MB`, ""]);
} catch (e) {
  rows.push(["Desktop", `not measured: ${e.message.split("\n")[0]}`, ""]);
}

// One huge record file (a pupil's file appended to for years, or damaged so
// that it never ends: 110 MB, with its copy file of the same lines), as
// bench/summary_memory.py writes it for the desktop: the memory must not
// grow with the file, in the page as on the desktop (≤ 300 MB).
{
  const huge = path.join(work, "huge");
  await run("python3", ["-c", "import sys; sys.path.insert(0, sys.argv[1]); from summary_memory import write_folder; write_folder(sys.argv[2], 110, True)", path.join(root, "bench"), huge]);
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(base + "summary.html");
  await page.waitForSelector("body.ready");
  const before = await rendererMemory(cdp);
  await dropFolder(context, page, huge);
  await page.waitForFunction(() => performance.getEntriesByName("mirutana-summary-shown").length > 0, null, { timeout: 600_000 });
  const time = await shownAfter(page);
  const read = { before, core: await coreBytes(page), ...(await rendererMemory(cdp)) };
  // The pupil chosen: the sets with every answer, read again from the files a page at a time.
  await page.locator(".class-list .row.depth2", { hasText: "児童" }).click();
  await page.getByRole("tab", { name: /セットと答え/ }).click();
  await page.waitForSelector("table.sets tbody tr", { timeout: 600_000 });
  const chosen = { before, core: await coreBytes(page), ...(await rendererMemory(cdp)) };
  await context.close();
  rows.push(["Page: one 110 MB record file and its 110 MB copy, dropped, opened to shown", `${(time / 1000).toFixed(1)} s`, ""]);
  rows.push(["Page: the same, renderer processes before → after reading", grown(read), "≤ 300 MB added"]);
  rows.push(["Page: the same, after the pupil is chosen (their sets with every answer)", grown(chosen).replace("reading added", "added"), "≤ 300 MB added"]);
  rows.push(["Page: the same, the summary core's WebAssembly memory after reading / after the pupil", `${mb(read.core)} / ${mb(chosen.core)}`, ""]);
  try {
    const desktopHuge = await desktopRun(huge);
    rows.push(["Desktop: `mirutana-summary --csv` of the same folder, time / peak resident memory", `${desktopHuge.seconds.toFixed(1)} s / ${(desktopHuge.kb / 1024).toFixed(0)} MB`, "≤ 300 MB"]);
  } catch (e) {
    rows.push(["Desktop, the huge file", `not measured: ${e.message.split("\n")[0]}`, ""]);
  }
}

await browser.close();
server.close();
await rm(work, { recursive: true, force: true });
console.log("| What | Measured | Budget |\n|---|---|---|");
for (const r of rows) console.log(`| ${r.join(" | ")} |`);
