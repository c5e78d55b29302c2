// A class's hand-ins in the summary page, in Debian's Chromium (headless),
// measured side by side in one run with the desktop program on the same
// files: 35 zips of a device each (a pupil's six sets and their copy) to
// the summary shown; a zip bomb (about 1 MB of deflate holding 1,000 MiB of
// zeros) beside a pupil's zip, the browser's processes' memory before and
// after; and one 110 MB record file in a zip against the same file through
// the folder input. Prints a Markdown table; no figure is asserted.
// Usage: node bench/hand_in_bench.mjs [desktop build folder]
//   (after scripts/build-web.sh; the desktop part needs the build's
//   src/summary/mirutana-summary, by default build/)
import { execFile } from "node:child_process";
import { mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const require = createRequire(path.join(root, "web/package.json"));
const { chromium } = require("playwright-core");
const { zipSync } = require("fflate");
const { serve } = await import(path.join(root, "web/serve.mjs"));
const { rawZip, zerosBomb } = await import(path.join(root, "web/tests/hand-ins.mjs"));
const site = path.join(root, "build-web/site");
const desktop = path.join(path.resolve(process.argv[2] ?? path.join(root, "build")), "src/summary/mirutana-summary");
const runs = 3;
const run = promisify(execFile);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const two = (n) => String(n).padStart(2, "0");
const clock = (s) => `${two(Math.floor(s / 3600))}:${two(Math.floor(s / 60) % 60)}:${two(s % 60)}`;

// A pupil's six sets of ten problems in one sign-in, as the drill writes them.
function sixSets(name, pupil) {
  const lines = [`ミルタナ '${name}'`];
  let at = 9 * 3600 + pupil * 7;
  for (let s = 0; s < 6; s++) {
    lines.push(`レベル${two(1 + ((pupil + s) % 10))},'スタート','${clock(at)}'`);
    let total = 0;
    for (let q = 1; q <= 10; q++) {
      const a = 1 + ((pupil * 7 + s * 3 + q) % 9);
      const b = 2 + ((pupil + q) % 8);
      const product = a * b;
      const answer = product % 10 === 0 ? String(product / 10) : `${Math.floor(product / 10)}.${product % 10}`.replace(/^\./, "0.");
      total += 4 + (q % 5);
      const wrong = (pupil + q + s) % 4 === 0;
      if (wrong) lines.push(`'0.${a} X ${b} = ','${answer}1',×,${total},${4 + (q % 5)}'`), (total += 3);
      lines.push(`'0.${a} X ${b} = ','${answer}',○,${total},${wrong ? 7 + (q % 5) : 4 + (q % 5)}'`);
    }
    at += total + 5;
    lines.push(`レベル01,'メニューへもどる','${clock(at)}'`);
    at += 30;
  }
  return Buffer.from(lines.map((l) => `${l}\r\n`).join(""), "utf8");
}

function processMemory(processInfo, types) {
  return Promise.all(
    processInfo
      .filter((p) => types.includes(p.type))
      .map(async (p) => {
        const status = await readFile(`/proc/${p.id}/status`, "utf8").catch(() => "");
        return { rss: Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0), peak: Number(/VmHWM:\s+(\d+)/.exec(status)?.[1] ?? 0) };
      }),
  ).then((all) => all.reduce((sum, m) => ({ rss: sum.rss + m.rss, peak: sum.peak + m.peak }), { rss: 0, peak: 0 }));
}

const work = await mkdtemp(path.join(tmpdir(), "mirutana-hand-in-bench-"));
const server = await serve(site);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const cdp = await browser.newBrowserCDPSession();
// Every process of the browser (its own, the GPU's, the utilities', the renderers'), kB.
const browserMemory = async () => {
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  const all = await processMemory(processInfo, ["browser", "renderer", "GPU", "utility", "gpu-process", "other"]);
  const own = await readFile(`/proc/${browser.process?.()?.pid ?? 0}/status`, "utf8").catch(() => "");
  return { rss: all.rss + Number(/VmRSS:\s+(\d+)/.exec(own)?.[1] ?? 0), peak: all.peak + Number(/VmHWM:\s+(\d+)/.exec(own)?.[1] ?? 0) };
};
const rendererMemory = async () => processMemory((await cdp.send("SystemInfo.getProcessInfo")).processInfo, ["renderer"]);
const rows = [];
const mbOf = (kb) => `${(kb / 1024).toFixed(0)} MB`;

// Opens the files in a fresh page: the time to the summary shown, and the memory `measure` says before and after.
async function open(files, input, measure = rendererMemory) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(base + "summary.html");
  await page.waitForSelector("body.ready");
  const before = await measure();
  await page.setInputFiles(input, files);
  await page.waitForFunction(() => performance.getEntriesByName("mirutana-summary-shown").length > 0, null, { timeout: 600_000 });
  const time = await page.evaluate(
    () => performance.getEntriesByName("mirutana-summary-shown")[0].startTime - performance.getEntriesByName("mirutana-summary-open")[0].startTime,
  );
  const status = await page.locator(".status span").first().textContent();
  const after = await measure();
  await context.close();
  return { time, before, after, status };
}

// The desktop's CSV export of the same files: time and peak resident memory.
const measure = `
import resource, subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[1:], check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(time.monotonic() - start, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
`;
async function desktopRun(...opened) {
  try {
    const { stdout } = await run("python3", ["-c", measure, desktop, "--csv", path.join(work, "desktop.csv"), ...opened], {
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
    });
    const [seconds, kb] = stdout.trim().split(/\s+/).map(Number);
    return `${seconds.toFixed(2)} s / ${mbOf(kb)}`;
  } catch (e) {
    return `not measured: ${e.message.split("\n")[0]}`;
  }
}

// 35 devices' hand-ins, every zip named alike, each in a folder of its own.
const handIns = path.join(work, "hand-ins");
const zips = [];
for (let p = 1; p <= 35; p++) {
  const name = `じどう${p}`;
  const record = sixSets(name, p);
  const modified = new Date(2026, 5, 15, 12, 0, 0);
  const zip = path.join(handIns, two(p), "5年1組.zip");
  await mkdir(path.dirname(zip), { recursive: true });
  await writeFile(zip, zipSync({ [`5年1組/records/${name}_0615_0900.REC`]: [record, { mtime: modified }], [`5年1組/copies/${name}.dat`]: [record, { mtime: modified }] }));
  zips.push(zip);
}
const classTimes = [];
let classStatus = "";
for (let i = 0; i < runs; i++) {
  const r = await open(zips, ".zip-input input");
  classTimes.push(r.time);
  classStatus = r.status;
}
rows.push(["Page: 35 hand-in zips (six sets each, and the copy) chosen at once, to the summary shown (median of 3)", `${(median(classTimes) / 1000).toFixed(2)} s`, "≤ 2 s"]);
rows.push(["Page: its status line", classStatus.replace(/\|/g, "/"), ""]);
rows.push(["Desktop: `mirutana-summary --csv` of the folder of the 35 zips, time / peak resident memory", await desktopRun(handIns), ""]);

// The bomb beside a pupil's zip.
const bomb = zerosBomb();
const bombZip = path.join(work, "bomb", "5年1組.zip");
await mkdir(path.dirname(bombZip), { recursive: true });
await writeFile(
  bombZip,
  rawZip([
    { name: Buffer.from("5年1組/records/ばくだん_0615_0905.REC"), data: bomb.data, size: bomb.size, method: 8, utf8: true },
    { name: Buffer.from("5年1組/records/じどう1_0615_0900.REC"), data: sixSets("じどう1", 1), size: sixSets("じどう1", 1).length, method: 0, utf8: true },
  ]),
);
const bombRun = await open([bombZip], ".zip-input input", browserMemory);
rows.push([
  `Page: a ${(bomb.data.length / 1e6).toFixed(1)} MB zip holding ${(bomb.size / 2 ** 30).toFixed(2)} GiB of zeros (and a pupil's file): the browser's processes, resident before → after (their peaks' sum before → after)`,
  `${mbOf(bombRun.before.rss)} → ${mbOf(bombRun.after.rss)} (${mbOf(bombRun.before.peak)} → ${mbOf(bombRun.after.peak)}): grew ${mbOf(bombRun.after.rss - bombRun.before.rss)}, shown after ${(bombRun.time / 1000).toFixed(2)} s`,
  "≤ 200 MB",
]);
rows.push(["Desktop: the same zip, time / peak resident memory", await desktopRun(bombZip), ""]);

// One 110 MB record file: in a zip, and through the folder input.
const huge = path.join(work, "huge");
await run("python3", ["-c", "import sys; sys.path.insert(0, sys.argv[1]); from summary_memory import write_folder; write_folder(sys.argv[2], 110, False)", path.join(root, "bench"), huge]);
const hugeFile = path.join(huge, "5年1組", "児童_0615_0905.REC");
const hugeZip = path.join(work, "huge.zip");
await writeFile(hugeZip, zipSync({ "5年1組/records/児童_0615_0905.REC": [await readFile(hugeFile), { mtime: new Date(2026, 5, 15, 18) }] }));
const viaFolder = await open(huge, ".folder-input input");
const viaZip = await open([hugeZip], ".zip-input input");
const added = (r) => r.after.rss - r.before.rss;
rows.push([
  "Page: one 110 MB record file, renderer memory added by reading it through the folder input / in a zip (the zip's time to shown)",
  `${mbOf(added(viaFolder))} / ${mbOf(added(viaZip))}: ${(added(viaZip) / Math.max(1, added(viaFolder))).toFixed(2)}× (${(viaZip.time / 1000).toFixed(1)} s; the folder's ${(viaFolder.time / 1000).toFixed(1)} s)`,
  "≤ 1.5×",
]);
rows.push(["Desktop: the same zip, time / peak resident memory", await desktopRun(hugeZip), ""]);

await browser.close();
server.close();
await rm(work, { recursive: true, force: true });
console.log("| What | Measured | Budget |\n|---|---|---|");
for (const r of rows) console.log(`| ${r.join(" | ")} |`);
