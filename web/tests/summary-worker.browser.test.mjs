// The summary's reading worker in Debian's Chromium, headless, started as
// the summary page starts it: this device's own drill records (the
// browser's private storage) give the desktop's CSV byte for byte, read a
// piece at a time through the worker's synchronous file reader.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { root, startSite } from "./served-site.mjs";
import { classFolders, writeFolder } from "./class-folders.mjs";

const desktopBuild = process.env.MIRUTANA_DESKTOP_BUILD;

let browser;
let base;
let stop;
before(async () => {
  ({ browser, base, close: stop } = await startSite());
});
after(async () => {
  await stop?.();
});

test("this device's records, read by the worker in Chromium, give the desktop's CSV", async (t) => {
  // One class's files as the drill keeps them on a device: record files in
  // "records", copy files in "copies".
  const files = classFolders({ pupils: 8, days: 4 })
    .filter((f) => f.path.startsWith("5年1組/") && !f.path.endsWith(".txt"))
    .map((f) => ({ ...f, name: f.path.split("/").at(-1) }));
  const context = await browser.newContext({ timezoneId: "Asia/Tokyo" });
  t.after(() => context.close());
  const page = await context.newPage();
  await page.goto(`${base}manifest.webmanifest`);
  const result = await page.evaluate(async (files) => {
    const storage = await navigator.storage.getDirectory();
    const modified = {};
    for (const f of files) {
      const folder = await storage.getDirectoryHandle(f.name.toLowerCase().endsWith(".dat") ? "copies" : "records", { create: true });
      const handle = await folder.getFileHandle(f.name, { create: true });
      const stream = await handle.createWritable();
      await stream.write(new Uint8Array(f.bytes));
      await stream.close();
      modified[f.name] = (await handle.getFile()).lastModified;
    }
    const worker = new Worker("summary-worker.js", { type: "module" });
    const next = (kind) =>
      new Promise((resolve, reject) => {
        worker.onmessage = (e) => {
          if (e.data.kind === kind) resolve(e.data);
          else if (e.data.kind === "error") reject(new Error(e.data.message));
        };
      });
    let reply = next("summary");
    worker.postMessage({ kind: "open", source: { kind: "private" }, period: { kind: "all" } });
    const { view } = await reply;
    reply = next("csv");
    worker.postMessage({ kind: "csv" });
    const csv = await reply;
    worker.terminate();
    return { view, csv: Array.from(new Uint8Array(csv.bytes)), fileName: csv.fileName, modified };
  }, files.map((f) => ({ name: f.name, bytes: Array.from(f.bytes) })));

  assert.equal(result.view.sourceName, "この端末の記録");
  assert.ok(result.view.following);
  assert.deepEqual(result.view.classes.map((c) => c.name), ["この端末の記録"]);
  assert.ok(result.view.complete, JSON.stringify(result.view.unreadFiles));
  assert.equal(result.fileName, "この端末の記録_まとめ.csv");

  if (!desktopBuild) return t.skip("MIRUTANA_DESKTOP_BUILD is not set: no desktop program to compare with");
  // The same files in one folder of that name, as the desktop reads them.
  // The browser's storage keeps no time of our choosing: the files keep
  // the times they were written at, as on a device.
  const temp = await mkdtemp(path.join(os.tmpdir(), "summary-device-"));
  t.after(() => rm(temp, { recursive: true, force: true }));
  const folder = path.join(temp, "この端末の記録");
  await writeFolder(folder, files.map((f) => ({ path: f.name, bytes: f.bytes, modified: result.modified[f.name] })));
  const out = path.join(temp, "desktop.csv");
  await promisify(execFile)(path.join(desktopBuild, "src/summary/mirutana-summary"), ["--csv", out, folder], {
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen", TZ: "Asia/Tokyo" },
  });
  const desktop = await readFile(out);
  assert.equal(Buffer.from(result.csv).toString("utf8"), desktop.toString("utf8"));
  assert.ok(desktop.equals(Buffer.from(result.csv)));
});
