// The summary's reading worker under node, as built for the site: the same
// generated folder gives the desktop's CSV byte for byte, whether it comes
// as dropped files or as a zip; a followed folder reads again only what
// changed, shows a line appended, lists a file that cannot be read, and
// tells when the folder goes.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { appendFile, mkdtemp, readFile, readdir, rm, stat, utimes } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { zipSync } from "fflate";
import { classFolders, writeFolder } from "./class-folders.mjs";
import { ask, desktopBuild, replies, root, site } from "./worker-under-node.mjs";

async function filesOf(folder, prefix) {
  const found = [];
  const walk = async (dir) => {
    for (const entry of await readdir(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) await walk(full);
      else found.push(full);
    }
  };
  await walk(folder);
  return Promise.all(
    found.map(async (full) => ({
      path: prefix + path.relative(folder, full).split(path.sep).join("/"),
      file: new File([await readFile(full)], path.basename(full), { lastModified: (await stat(full)).mtimeMs }),
    })),
  );
}

// A folder of the disk as the browser's directory handle: listed anew at
// each look; `unreadable` files fail as a file another program holds does,
// and a folder taken away fails as a folder that went.
function directoryHandle(folder, unreadable = new Set()) {
  const make = (dir, name, top) => ({
    kind: "directory",
    name,
    async *[Symbol.asyncIterator]() {
      let entries;
      try {
        entries = await readdir(dir, { withFileTypes: true });
      } catch {
        throw new DOMException("gone", "NotFoundError");
      }
      for (const entry of entries) {
        const full = path.join(dir, entry.name);
        if (entry.isDirectory()) yield [entry.name, make(full, entry.name, false)];
        else
          yield [
            entry.name,
            {
              kind: "file",
              name: entry.name,
              async getFile() {
                if (unreadable.has(path.relative(folder, full).split(path.sep).join("/")))
                  throw new DOMException("held", "NotReadableError");
                const s = await stat(full);
                return new File([await readFile(full)], entry.name, { lastModified: s.mtimeMs });
              },
            },
          ];
      }
    },
  });
  return make(folder, path.basename(folder), true);
}

const decode = (buffer) => new TextDecoder().decode(buffer);

test("the page's CSV of a generated folder is the desktop's, byte for byte, from files and from a zip", async (t) => {
  const temp = await mkdtemp(path.join(os.tmpdir(), "summary-csv-"));
  t.after(() => rm(temp, { recursive: true, force: true }));
  const folder = path.join(temp, "2026年度");
  const generated = classFolders();
  await writeFolder(folder, generated);

  const dropped = await ask({ kind: "open", source: { kind: "files", files: await filesOf(folder, "2026年度/") }, period: { kind: "all" } }, "summary");
  const view = dropped.view;
  assert.equal(view.sourceName, "2026年度");
  assert.deepEqual(view.classes.map((c) => c.name), ["5年1組", "5年2組"]);
  assert.ok(view.complete, JSON.stringify(view.unreadFiles));
  assert.ok(view.copyFiles >= 4 && view.duplicateSets > 0);
  // Names are the pupils' own text, whatever they hold.
  const names = view.pupils.map((p) => p.name);
  for (const name of ["<img src=x onerror=alert(1)>", 'o\'neil, "j"', "back\\slash", "=SUM(A1)", "0012"])
    assert.ok(names.includes(name), name);
  // The struggle table sorts by the figures themselves, never by their text.
  assert.ok(view.everyone.struggle.length > 0);
  for (const r of view.everyone.struggle) {
    assert.deepEqual(r.values.slice(0, 4), [r.level, r.pupils, r.strugglingShare, r.problems]);
    assert.equal(r.values[4] < 0 ? "" : `${(r.values[4] * 100).toFixed(1)}%`, r.firstTryShare);
    assert.equal(r.values[6] < 0 ? "" : String(r.values[6]), r.medianSeconds.replace(/\.0$/, ""));
  }
  assert.match(view.unreadCaption, /^読めなかった行（\d+）$/);
  const page = await ask({ kind: "csv" }, "csv");
  assert.equal(page.fileName, "2026年度_まとめ.csv");

  const zip = zipSync(
    Object.fromEntries(generated.map((f) => [`2026年度/${f.path}`, [new Uint8Array(f.bytes), { mtime: new Date(f.modified) }]])),
  );
  await ask({ kind: "open", source: { kind: "zip", file: new File([zip], "2026年度.zip") }, period: { kind: "all" } }, "summary");
  const zipped = await ask({ kind: "csv" }, "csv");
  assert.deepEqual(new Uint8Array(zipped.bytes), new Uint8Array(page.bytes));

  if (!desktopBuild) return t.skip("MIRUTANA_DESKTOP_BUILD is not set: no desktop program to compare with");
  const program = path.join(desktopBuild, "src/summary/mirutana-summary");
  const out = path.join(temp, "desktop.csv");
  await promisify(execFile)(program, ["--csv", out, folder], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  const desktop = await readFile(out);
  if (!desktop.equals(Buffer.from(page.bytes))) assert.equal(decode(page.bytes), decode(desktop));
  assert.ok(desktop.equals(Buffer.from(page.bytes)));
});

test("a large choice handed over in parts is read as it comes, as the whole at once; another source opened meanwhile is read instead", async (t) => {
  const temp = await mkdtemp(path.join(os.tmpdir(), "summary-parts-"));
  t.after(() => rm(temp, { recursive: true, force: true }));
  const folder = path.join(temp, "2026年度");
  await writeFolder(folder, classFolders());
  const files = await filesOf(folder, "2026年度/");
  const once = await ask({ kind: "open", source: { kind: "files", files }, period: { kind: "all" } }, "summary");
  const onceCsv = await ask({ kind: "csv" }, "csv");

  // The first files with the open, the rest in parts of three.
  const open = (first) => ({
    kind: "open",
    source: { kind: "files", files: files.slice(0, first), coming: files.slice(first).map((f) => f.path) },
    period: { kind: "all" },
  });
  const more = (from, to) => self.onmessage({ data: { kind: "more", files: files.slice(from, to) } });
  const summary = ask(open(2), "summary");
  for (let i = 2; i < files.length; i += 3) more(i, i + 3);
  const parts = await summary;
  const progress = replies.filter((m) => m.kind === "progress");
  // From the first message on, the count is of every record file chosen.
  assert.ok(progress.every((m) => m.found === progress.at(-1).found) && progress.at(-1).read === progress.at(-1).found);
  assert.equal(parts.view.sourceName, "2026年度");
  assert.equal(decode((await ask({ kind: "csv" }, "csv")).bytes), decode(onceCsv.bytes));
  assert.deepEqual(parts.view.everyone.levels, once.view.everyone.levels);

  // Parts stop coming (the teacher chose another folder): that folder is read and shown at once.
  const stalled = ask(open(2), "summary");
  more(2, 5);
  const other = [{ path: "4年2組/けん_0401_0900.REC", file: new File(["ミルタナ 'けん'\r\nレベル03,'スタート','09:00:00'\r\n'0.4 X 3 = ','1.2',○,5,5'\r\n"], "けん_0401_0900.REC") }];
  const instead = await Promise.race([
    ask({ kind: "open", source: { kind: "files", files: other }, period: { kind: "all" } }, "summary"),
    stalled.then(() => "the stalled choice was shown"),
  ]);
  assert.equal(instead.view?.sourceName, "4年2組");
  assert.deepEqual(instead.view.pupils.map((p) => p.name), ["けん"]);
});

test("a followed folder: only what changed is read again, an appended line shows, an unreadable file is listed, a folder that goes is told", async (t) => {
  const temp = await mkdtemp(path.join(os.tmpdir(), "summary-follow-"));
  t.after(() => rm(temp, { recursive: true, force: true }));
  const folder = path.join(temp, "4年1組");
  await writeFolder(folder, classFolders({ pupils: 4, days: 2 }));
  const unreadable = new Set();
  const first = await ask({ kind: "open", source: { kind: "directory", handle: directoryHandle(folder, unreadable) }, period: { kind: "all" } }, "summary");
  assert.ok(first.view.following);
  const problems = first.view.everyone.levels.at(-1).values;
  const found = replies.find((m) => m.kind === "progress");
  assert.equal(found.read, 0);

  // A pupil answers one more problem.
  const file = (await readdir(path.join(folder, "5年1組"))).find((f) => f.startsWith("さくら_") && f.endsWith(".REC"));
  const full = path.join(folder, "5年1組", file);
  await appendFile(full, Buffer.from("レベル02,'スタート','15:00:00'\r\n'0.2 X 4 = ','0.8',○,6,6'\r\n", "utf8"));
  const later = new Date(2026, 5, 9, 15, 1, 0);
  await utimes(full, later, later);
  const appended = await ask({ kind: "rescan" }, "summary");
  const progress = replies.filter((m) => m.kind === "progress");
  // Every file but the one changed was counted read before the reading began.
  assert.equal(progress[0].read, progress[0].found - 1);
  assert.notDeepEqual(appended.view.everyone.levels.at(-1).values, problems);
  const sakura = appended.view.pupils.find((p) => p.className === "5年1組" && p.name === "さくら");
  assert.ok(sakura.levels.some((l) => l.level === 2));

  // A file another program holds is named with its reason, and the figures say they lack it.
  unreadable.add(`5年1組/${file}`);
  const held = await ask({ kind: "rescan" }, "summary");
  assert.equal(held.view.complete, false);
  assert.deepEqual(held.view.unreadFiles.map((u) => u.path), [`5年1組/${file}`]);
  assert.match(held.view.unreadFiles[0].reason, /読めませんでした/);
  assert.ok(held.view.partNote !== "");

  // The folder goes: the last figures stay, marked.
  await rm(folder, { recursive: true });
  const gone = await ask({ kind: "rescan" }, "summary");
  assert.match(gone.view.status, /フォルダが見つかりません/);
  assert.equal(gone.view.complete, false);
  assert.ok(gone.view.pupils.length > 0);

  // The pupil's sets with the answers as typed come from the files.
  unreadable.clear();
  await writeFolder(folder, classFolders({ pupils: 4, days: 2 }));
  const back = await ask({ kind: "rescan" }, "summary");
  assert.ok(back.view.complete);
  const pupil = back.view.pupils.find((p) => p.name === "<img src=x onerror=alert(1)>");
  const detail = await ask({ kind: "pupil", className: pupil.className, name: pupil.name, offset: 0, count: 50 }, "pupil");
  assert.equal(detail.view.total, pupil.sets);
  assert.ok(detail.view.sets.every((s) => s.problems.length > 0));
  assert.ok(detail.view.sets.flatMap((s) => s.problems).some((p) => p.attempts.some((a) => !a.right && a.mistake !== "")));

  // Another source ends the following.
  await ask({ kind: "open", source: { kind: "files", files: [] }, period: { kind: "all" } }, "summary");
});

test("a zip made on a Japanese Windows names its files in Windows-31J, as the desktop reads such names", async () => {
  const { default: createSummary } = await import(path.join(site, "mirutana_summary.mjs"));
  const core = await createSummary(globalThis.mirutanaSummaryOptions);
  const name = (raw) => core.UTF8ToString(core.ccall("summary_zipName", "number", ["string"], [raw]));
  // The zip reader gives an unmarked name's bytes one character each.
  const bytes = (b) => String.fromCharCode(...b);
  const cases = [
    [bytes([0x82, 0xb3, 0x82, 0xad, 0x82, 0xe7]) + "_0615_0905.REC", "さくら_0615_0905.REC"], // Windows-31J
    [bytes(Buffer.from("5年1組/ゆい.dat", "utf8")), "5年1組/ゆい.dat"], // UTF-8 without the mark
    ["5年1組/ゆい.dat", "5年1組/ゆい.dat"], // marked UTF-8, read as such already
    ["plain.REC", "plain.REC"],
  ];
  for (const [raw, expected] of cases) assert.equal(name(raw), expected);
});

test("a device's exported zip (records and copies) is one class, named as the zip is", async () => {
  const files = classFolders({ pupils: 6, days: 3 })
    .filter((f) => f.path.startsWith("5年1組/") && !f.path.endsWith(".txt"))
    .map((f) => ({ ...f, name: f.path.split("/").at(-1) }));
  const exported = zipSync(
    Object.fromEntries(
      files.map((f) => [`${f.name.toLowerCase().endsWith(".dat") ? "copies" : "records"}/${f.name}`, [new Uint8Array(f.bytes), { mtime: new Date(f.modified) }]]),
    ),
  );
  const zipped = await ask({ kind: "open", source: { kind: "zip", file: new File([exported], "5年1組.zip") }, period: { kind: "all" } }, "summary");
  assert.deepEqual(zipped.view.classes.map((c) => c.name), ["5年1組"]);
  assert.ok(zipped.view.copyFiles > 0 && zipped.view.complete);
  const fromZip = await ask({ kind: "csv" }, "csv");
  // The same files in one folder of the class's name.
  const dropped = files.map((f) => ({ path: `5年1組/${f.name}`, file: new File([f.bytes], f.name, { lastModified: f.modified }) }));
  await ask({ kind: "open", source: { kind: "files", files: dropped }, period: { kind: "all" } }, "summary");
  const fromFolder = await ask({ kind: "csv" }, "csv");
  assert.equal(decode(fromZip.bytes), decode(fromFolder.bytes));
});

test("a lesson under way: the view opens on today, with who is working now by this machine's clock", async () => {
  const now = new Date();
  const seconds = now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds();
  const start = Math.max(0, seconds - 300);
  const two = (n) => String(n).padStart(2, "0");
  const clock = (s) => `${two(Math.floor(s / 3600))}:${two(Math.floor(s / 60) % 60)}:${two(s % 60)}`;
  const today = `${two(now.getMonth() + 1)}${two(now.getDate())}`;
  const lines = (name, at) => [`ミルタナ '${name}'`, `レベル03,'スタート','${clock(at)}'`, `'0.4 X 3 = ','1.2',○,${Math.min(60, seconds - at)},${Math.min(60, seconds - at)}'`];
  const file = (path, text, modified) => ({ path, file: new File([text.map((l) => l + "\r\n").join("")], path, { lastModified: modified }) });
  const files = [
    file(`4年1組/けん_${today}_${clock(start).slice(0, 5).replace(":", "")}.REC`, lines("けん", start), now.getTime()),
    file("4年1組/ゆい_0401_0900.REC", [...lines("ゆい", 9 * 3600), "レベル01,'メニューへもどる','09:02:00'"], new Date(now.getFullYear(), 3, 1, 18).getTime()),
  ];
  const opened = await ask({ kind: "open", source: { kind: "files", files }, period: { kind: "all" }, chooseToday: true }, "summary");
  assert.equal(opened.view.period.choice, "today");
  assert.deepEqual(opened.view.pupils.map((p) => p.name), ["けん"]);
  assert.equal(opened.view.pupils[0].working.text, "▶レベル3 ○1△0×0");
  assert.equal(opened.view.everyone.working, 1);
  const all = await ask({ kind: "period", period: { kind: "all" } }, "summary");
  assert.equal(all.view.period.choice, "all");
  assert.deepEqual(all.view.pupils.map((p) => p.name).sort(), ["けん", "ゆい"]);
});
