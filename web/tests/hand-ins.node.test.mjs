// A class's hand-ins read by the summary's reading worker under node, as
// built for the site: 36 zips of a class of 35 (one device handed in twice,
// every zip named alike) give each pupil once and each problem once, the
// same CSV as the class folder they stand for and as the desktop's
// mirutana-summary reading a folder of them; a zip bomb's entry, a zip cut
// short, a damaged entry and a name of a UTF-8 folder and a Windows-31J
// file are read as the desktop reads them; devices' exports without a
// class folder are the class the teacher names.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { zipSync } from "fflate";
import { classHandIns, rawZip, zerosBomb } from "./hand-ins.mjs";
import { ask, desktopBuild, replies, root, site } from "./worker-under-node.mjs";

const decode = (buffer) => new TextDecoder().decode(buffer);
const openZips = (zips) =>
  ask({ kind: "open", source: { kind: "zips", files: zips.map((z) => ({ path: z.path, file: new File([z.bytes], z.path.split("/").at(-1)) })) }, period: { kind: "all" } }, "summary");
const desktopCsv = async (temp, args) => {
  const out = path.join(temp, "desktop.csv");
  await promisify(execFile)(path.join(desktopBuild, "src/summary/mirutana-summary"), ["--csv", out, ...args], {
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
  }).catch((e) => (e.code === 3 ? e : Promise.reject(e)));
  return readFile(out);
};

test("36 hand-ins of a class of 35 give every pupil once and every problem once, as the class folder and the desktop do", async (t) => {
  const { zips, files, pupils } = classHandIns();
  assert.equal(zips.length, 36);
  const handedIn = await openZips(zips);
  const view = handedIn.view;
  assert.deepEqual(view.classes.map((c) => c.name), ["5年1組"]);
  assert.deepEqual(view.pupils.map((p) => p.name).sort(), [...pupils].sort());
  assert.ok(view.complete, JSON.stringify(view.unreadFiles));
  assert.equal(view.handIns.zips, 36);
  assert.equal(view.handIns.files, files.length);
  assert.deepEqual(view.handIns.differing, []);
  assert.match(view.status, new RegExp(`zip 36 ・ そのファイル ${files.length} ・ 児童 35人`));
  const csv = await ask({ kind: "csv" }, "csv");

  // The class folder the hand-ins stand for, each file once at its longest.
  const folder = await ask(
    { kind: "open", source: { kind: "files", files: files.map((f) => ({ path: `クラス/${f.path}`, file: new File([f.bytes], f.path.split("/").at(-1), { lastModified: f.modified }) })) }, period: { kind: "all" } },
    "summary",
  );
  assert.deepEqual(folder.view.everyone.levels, view.everyone.levels);
  assert.equal(decode(csv.bytes), decode((await ask({ kind: "csv" }, "csv")).bytes));

  if (!desktopBuild) return t.skip("MIRUTANA_DESKTOP_BUILD is not set: no desktop program to compare with");
  const temp = await mkdtemp(path.join(os.tmpdir(), "hand-ins-"));
  t.after(() => rm(temp, { recursive: true, force: true }));
  for (const z of zips) {
    await mkdir(path.dirname(path.join(temp, z.path)), { recursive: true });
    await writeFile(path.join(temp, z.path), z.bytes);
  }
  const desktop = await desktopCsv(temp, [path.join(temp, "hand-ins")]);
  assert.equal(decode(csv.bytes), decode(desktop));
  assert.ok(desktop.equals(Buffer.from(csv.bytes)));
});

test("a bomb's entry, a zip cut short, a damaged entry and a Windows-31J name in a UTF-8 folder: the rest read, each named, as the desktop reads them", async (t) => {
  const line = (s) => Buffer.from(s + "\r\n", "utf8");
  const record = (name) => Buffer.concat([line(`ミルタナ '${name}'`), line("レベル03,'スタート','09:05:00'"), line("'0.4 X 3 = ','1.2',○,5,5'"), line("レベル01,'メニューへもどる','09:06:00'")]);
  const stored = (name, data, utf8 = true) => ({ name: Buffer.isBuffer(name) ? name : Buffer.from(name, "utf8"), data, size: data.length, method: 0, utf8 });
  const bomb = zerosBomb();
  const sakura = Buffer.from([0x82, 0xb3, 0x82, 0xad, 0x82, 0xe7]); // さくら in Windows-31J
  const cases = [
    {
      name: "bomb.zip",
      bytes: rawZip([{ ...stored("5年1組/records/ばくだん_0615_0905.REC", bomb.data), size: bomb.size, method: 8 }, stored("5年1組/records/けん_0615_0905.REC", record("けん"))]),
      pupils: ["けん"],
      unread: [["bomb.zip/5年1組/records/ばくだん_0615_0905.REC", /大きすぎる/]],
    },
    {
      name: "cut.zip",
      bytes: (() => {
        const whole = zipSync({ "5年1組/records/ゆい_0615_0905.REC": record("ゆい"), "5年1組/records/たろう_0615_0905.REC": record("たろう") });
        const centralAt = Buffer.from(whole).readUInt32LE(whole.length - 6);
        return whole.subarray(0, centralAt - 20); // into the second entry's bytes
      })(),
      pupils: ["ゆい"],
      unread: [["cut.zip", /途中で切れています/]],
    },
    {
      name: "damaged.zip", // bytes that no longer match their check
      bytes: rawZip([{ ...stored("5年1組/records/ゆい_0615_0905.REC", record("ゆい")), crc: 1 }, stored("5年1組/records/けん_0615_0905.REC", record("けん"))]),
      pupils: ["けん"],
      unread: [["damaged.zip/5年1組/records/ゆい_0615_0905.REC", /こわれている/]],
    },
    {
      name: "mixed.zip",
      bytes: rawZip([stored(Buffer.concat([Buffer.from("5年1組/records/", "utf8"), sakura, Buffer.from("_0615_0905.REC")]), record("さくら"), false)]),
      pupils: ["さくら"],
      unread: [],
    },
  ];
  const temp = await mkdtemp(path.join(os.tmpdir(), "hand-in-faults-"));
  t.after(() => rm(temp, { recursive: true, force: true }));
  for (const c of cases) {
    const { view } = await openZips([{ path: c.name, bytes: c.bytes }]);
    assert.deepEqual(view.classes.map((k) => k.name), ["5年1組"], c.name);
    assert.deepEqual(view.pupils.map((p) => p.name), c.pupils, c.name);
    assert.equal(view.unreadFiles.length, c.unread.length, `${c.name}: ${JSON.stringify(view.unreadFiles)}`);
    c.unread.forEach(([where, why], i) => {
      assert.equal(view.unreadFiles[i].path, where, c.name);
      assert.match(view.unreadFiles[i].reason, why, c.name);
    });
    const csv = await ask({ kind: "csv" }, "csv");
    if (!desktopBuild) continue;
    await writeFile(path.join(temp, c.name), c.bytes);
    assert.equal(decode(csv.bytes), decode(await desktopCsv(temp, [path.join(temp, c.name)])), c.name);
  }
  if (!desktopBuild) t.skip("MIRUTANA_DESKTOP_BUILD is not set: no desktop program to compare with");
});

test("devices' exports without a class folder are one class, the zips' common name until the teacher names it", async () => {
  const record = (name) => new TextEncoder().encode(`ミルタナ '${name}'\r\nレベル03,'スタート','09:05:00'\r\n'0.4 X 3 = ','1.2',○,5,5'\r\n`);
  const exported = (name) => zipSync({ [`records/${name}_0615_0905.REC`]: record(name), [`copies/${name}.dat`]: record(name) });
  const zips = [
    { path: "mirutana-20260615.zip", bytes: exported("けん") },
    { path: "mirutana-20260615 (1).zip", bytes: exported("ゆい") },
  ];
  const opened = await openZips(zips);
  assert.deepEqual(opened.view.classes.map((c) => c.name), ["mirutana-20260615"]);
  assert.deepEqual([opened.view.handIns.withoutClass, opened.view.handIns.className], [2, "mirutana-20260615"]);
  const named = await ask({ kind: "className", name: "5年2組" }, "summary");
  assert.deepEqual(named.view.classes.map((c) => c.name), ["5年2組"]);
  assert.deepEqual(named.view.pupils.map((p) => `${p.className}/${p.name}`), ["5年2組/けん", "5年2組/ゆい"]);
  assert.equal(named.view.handIns.className, "5年2組");
});
