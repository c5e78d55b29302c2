// A class's hand-ins, as the drill's devices hand them in: one zip a
// device, its pupil's record files under 5年1組/records/ and copy file
// under 5年1組/copies/, every zip named alike (each in a folder of its
// own, as a share's downloads land). One device hands in twice: first
// before its last set ended, then again with its records grown.
import { constants, crc32, deflateRawSync } from "node:zlib";
import { zipSync } from "fflate";
import { classFolders } from "./class-folders.mjs";

const CLASS = "5年1組";

// The class's files by pupil, from the generated folders.
function pupilsOf(files) {
  const pupils = new Map();
  for (const f of files) {
    // The worked example's file is no device's.
    if (!f.path.startsWith(`${CLASS}/`) || f.path.endsWith(".txt") || f.path.includes("/みほん_")) continue;
    const name = f.path.split("/").at(-1);
    const pupil = name.endsWith(".dat") ? name.slice(0, -4) : name.slice(0, name.lastIndexOf("_", name.lastIndexOf("_") - 1));
    const place = name.endsWith(".dat") ? "copies" : "records";
    if (!pupils.has(pupil)) pupils.set(pupil, []);
    pupils.get(pupil).push({ path: `${CLASS}/${place}/${name}`, bytes: new Uint8Array(f.bytes), modified: f.modified });
  }
  return pupils;
}

const zipOf = (files) => zipSync(Object.fromEntries(files.map((f) => [f.path, [f.bytes, { mtime: new Date(f.modified) }]])));

// { zips: [{ path, bytes }], files: the class folder as the hand-ins stand
// for it (each file's longest version), pupils: their names }.
export function classHandIns({ pupils = 35, days = 5, seed = 20260601 } = {}) {
  const byPupil = pupilsOf(classFolders({ pupils, days, seed }));
  const zips = [];
  const files = [];
  let n = 0;
  for (const [, own] of byPupil) {
    files.push(...own);
    zips.push({ path: `hand-ins/${String(++n).padStart(2, "0")}/${CLASS}.zip`, bytes: zipOf(own) });
  }
  // The first device's earlier hand-in: its newest record file two lines shorter.
  const [first] = byPupil.values();
  const newest = first.filter((f) => f.path.includes("/records/")).at(-1);
  const text = new TextDecoder().decode(newest.bytes).split("\r\n");
  const earlier = new TextEncoder().encode(text.slice(0, -3).join("\r\n") + "\r\n");
  const before = first.map((f) => (f === newest ? { ...f, bytes: earlier, modified: f.modified - 60_000 } : f));
  zips.push({ path: `hand-ins/${String(++n).padStart(2, "0")}/${CLASS}.zip`, bytes: zipOf(before) });
  return { zips, files, pupils: [...byPupil.keys()] };
}

// A zip by hand: each entry { name (bytes), data (packed bytes), size,
// method (0 stored, 8 deflate), utf8, crc (a stored entry's is worked out) },
// with a central directory.
export function rawZip(entries, { modified = new Date(2026, 5, 15, 18, 0, 0) } = {}) {
  const time = (modified.getHours() << 11) | (modified.getMinutes() << 5) | (modified.getSeconds() >> 1);
  const date = ((modified.getFullYear() - 1980) << 9) | ((modified.getMonth() + 1) << 5) | modified.getDate();
  const parts = [];
  const central = [];
  let at = 0;
  for (const e of entries) {
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4);
    local.writeUInt16LE(e.utf8 ? 0x800 : 0, 6);
    local.writeUInt16LE(e.method, 8);
    local.writeUInt16LE(time, 10);
    local.writeUInt16LE(date, 12);
    local.writeUInt32LE(e.crc ?? (e.method === 0 ? crc32(e.data) : 0), 14);
    local.writeUInt32LE(e.data.length, 18);
    local.writeUInt32LE(e.size, 22);
    local.writeUInt16LE(e.name.length, 26);
    const cd = Buffer.alloc(46);
    cd.writeUInt32LE(0x02014b50, 0);
    cd.writeUInt16LE(20, 4);
    cd.writeUInt16LE(20, 6);
    local.copy(cd, 8, 6, 30); // flags … name length
    cd.writeUInt16LE(0, 30);
    cd.writeUInt32LE(at, 42);
    parts.push(local, e.name, e.data);
    central.push(cd, e.name);
    at += 30 + e.name.length + e.data.length;
  }
  const cd = Buffer.concat(central);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(entries.length, 8);
  end.writeUInt16LE(entries.length, 10);
  end.writeUInt32LE(cd.length, 12);
  end.writeUInt32LE(at, 16);
  return Buffer.concat([...parts, cd, end]);
}

// About 1 MB of deflate that unpacks to 1,000 MiB of zeros: a MiB of zeros
// packed and flushed to a byte's edge, repeated, then a last empty block.
export function zerosBomb(mebibytes = 1000) {
  const block = deflateRawSync(Buffer.alloc(1 << 20), { finishFlush: constants.Z_FULL_FLUSH });
  return { data: Buffer.concat([...Array(mebibytes).fill(block), Buffer.from([0x03, 0x00])]), size: mebibytes * (1 << 20) };
}
