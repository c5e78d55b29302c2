// Generated class folders for the summary's tests: two classes of pupils
// over several days of June 2026, sets at every level with right answers
// and each kind of wrong one, sets cut short, copy files beside the record
// files (one lagging behind, one without its record file), namesakes in
// both classes, names a spreadsheet or a page could take for something
// else, an unreadable line, and the worked example's Windows-31J file.
import { readFileSync } from "node:fs";
import { mkdir, utimes, writeFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const workedExample = readFileSync(path.resolve(here, "../../tests/fixtures/worked-example.REC"));

// A small seeded random source, so that a failure can be made again.
function random(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const two = (n) => String(n).padStart(2, "0");
const clock = (s) => `${two(Math.floor(s / 3600))}:${two(Math.floor(s / 60) % 60)}:${two(s % 60)}`;
const tenths = (n) => (n % 10 === 0 ? String(n / 10) : `${Math.floor(n / 10)}.${n % 10}`);

// One pupil's day: a few sets, each a level start, its answers and (unless
// cut short) the return to the menu. Returns the lines and the end's time.
function day(name, rnd, start) {
  const lines = [`ミルタナ '${name}'`];
  let t = start;
  const sets = 1 + Math.floor(rnd() * 3);
  for (let s = 0; s < sets; s++) {
    const level = 1 + Math.floor(rnd() * 10);
    const size = [5, 8, 10][Math.floor(rnd() * 3)];
    lines.push(`レベル${two(level)},'スタート','${clock(t)}'`);
    const cutShort = s === sets - 1 && rnd() < 0.2;
    const problems = cutShort ? 1 + Math.floor(rnd() * (size - 1)) : size;
    let setSeconds = 0;
    for (let p = 0; p < problems; p++) {
      let k = 1 + Math.floor(rnd() * 99);
      if (k % 10 === 0) k += 1;
      const b = 2 + Math.floor(rnd() * 8);
      const problem = `'${tenths(k)} X ${b} = '`;
      const right = tenths(k * b);
      let shown = 0;
      let wrong = 0;
      for (;;) {
        const step = 3 + Math.floor(rnd() * 20);
        setSeconds += step;
        shown += step;
        const slip = rnd() < (name.startsWith("じどう1") ? 0.5 : 0.2);
        if (!slip) {
          lines.push(`${problem},'${right}',○,${setSeconds},${shown}'`);
          break;
        }
        const kind = Math.floor(rnd() * 3);
        const typed =
          kind === 0 && right.includes(".") ? right.replace(".", "") : kind === 1 && right.includes(".") ? right + "0" : String(Number(right) + 1);
        lines.push(`${problem},'${typed}',×,${setSeconds},${shown}'`);
        if (++wrong === 3) break;
      }
    }
    t += setSeconds + 5;
    if (!cutShort) lines.push(`レベル01,'メニューへもどる','${clock(t)}'`);
    t += 30 + Math.floor(rnd() * 300);
  }
  return { lines, end: t };
}

const crlf = (lines) => Buffer.from(lines.map((l) => l + "\r\n").join(""), "utf8");

// The files of a generated folder: { path (relative, "/"), bytes, modified (ms) }.
export function classFolders({ pupils = 12, days = 5, seed = 20260601, classNames = ["5年1組", "5年2組"] } = {}) {
  const rnd = random(seed);
  const files = [];
  const special = {
    "5年1組": ["<img src=x onerror=alert(1)>", 'o\'neil, "j"', "さくら"],
    "5年2組": ["0012", "=SUM(A1)", "さくら", "back\\slash"],
  };
  for (const className of classNames) {
    const names = [...(special[className] ?? [])];
    for (let n = names.length; n < pupils; n++) names.push(`じどう${n + 1}`);
    names.forEach((name, index) => {
      let last = null;
      for (let d = 0; d < days; d++) {
        if (rnd() < 0.15) continue; // away that day
        const date = 8 + d;
        const start = 9 * 3600 + Math.floor(rnd() * 6) * 600;
        const { lines, end } = day(name, rnd, start);
        if (d === 1 && index === 4) lines.splice(3, 0, "??? 消えた行");
        const hhmm = `${two(Math.floor(start / 3600))}${two(Math.floor(start / 60) % 60)}`;
        // The last change a little after the last line, on an even second.
        const modified = new Date(2026, 5, date, Math.floor(end / 3600), Math.floor(end / 60) % 60 + 1, 0).getTime();
        files.push({ path: `${className}/${name}_06${two(date)}_${hhmm}.REC`, bytes: crlf(lines), modified });
        last = { lines, modified };
      }
      // Every third pupil's copy folder holds their last day; one lags behind by a line.
      if (last && index % 3 === 0) {
        const lines = index === 3 ? last.lines.slice(0, -1) : last.lines;
        files.push({ path: `${className}/kiroku/${name}.dat`, bytes: crlf(lines), modified: last.modified });
      }
    });
  }
  // A copy file whose record file is not in the folder.
  const alone = day("ゆい", rnd, 10 * 3600);
  files.push({ path: "5年2組/kiroku/ゆい.DAT", bytes: crlf(alone.lines), modified: new Date(2026, 5, 10, 18, 0, 0).getTime() });
  files.push({ path: "5年1組/みほん_0615_0905.REC", bytes: workedExample, modified: new Date(2026, 5, 15, 18, 0, 0).getTime() });
  files.push({ path: "5年1組/memo.txt", bytes: Buffer.from("not a record\r\n"), modified: new Date(2026, 5, 15, 18, 0, 0).getTime() });
  return files;
}

// Writes the files under `root` with their times of last change.
export async function writeFolder(root, files) {
  for (const f of files) {
    const full = path.join(root, ...f.path.split("/"));
    await mkdir(path.dirname(full), { recursive: true });
    await writeFile(full, f.bytes);
    await utimes(full, f.modified / 1000, f.modified / 1000);
  }
}
