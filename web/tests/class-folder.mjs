// Record files as the drill writes them (Windows-31J, CR LF), generated for
// a class folder: one folder per class, a file per pupil and sign-in, sets
// with right answers, second tries, three misses and a misplaced point.
import { mkdir, writeFile, utimes } from "node:fs/promises";
import path from "node:path";

// Windows-31J bytes of a text: the browser-grade decoder read backwards.
const encoding = (() => {
  const table = new Map();
  const decoder = new TextDecoder("shift_jis");
  for (let lead = 0x81; lead <= 0xfc; ++lead) {
    if (lead > 0x9f && lead < 0xe0) continue;
    for (let trail = 0x40; trail <= 0xfc; ++trail) {
      const c = decoder.decode(Uint8Array.of(lead, trail));
      if (c.length === 1 && c !== "\ufffd" && !table.has(c)) table.set(c, [lead, trail]);
    }
  }
  return table;
})();

export function windows31j(text) {
  const bytes = [];
  for (const c of text) {
    const code = c.codePointAt(0);
    if (code < 0x80) bytes.push(code);
    else if (code >= 0xff61 && code <= 0xff9f) bytes.push(code - 0xfec0);
    else {
      const pair = encoding.get(c);
      if (!pair) throw new Error(`not in Windows-31J: ${c}`);
      bytes.push(...pair);
    }
  }
  return Buffer.from(bytes);
}

const two = (n) => String(n).padStart(2, "0");
const clock = (s) => `${two(Math.floor(s / 3600))}:${two(Math.floor(s / 60) % 60)}:${two(s % 60)}`;

// A small deterministic random source, so every run writes the same files.
function randoms(seed) {
  let x = seed >>> 0 || 1;
  return () => {
    x ^= x << 13;
    x ^= x >>> 17;
    x ^= x << 5;
    return (x >>> 0) / 2 ** 32;
  };
}

// The lines of one sign-in: sets of five problems at the given levels.
export function recordLines(name, startSeconds, levels, random) {
  const lines = [`ミルタナ '${name}'`];
  let at = startSeconds;
  for (const level of levels) {
    const tag = `レベル${two(level)}`;
    lines.push(`${tag},'スタート','${clock(at)}'`);
    let elapsed = 0;
    for (let p = 0; p < 5; ++p) {
      let a = 1 + Math.floor(random() * 9);
      const b = 2 + Math.floor(random() * 8);
      if ((a * b) % 10 === 0) a = a === 9 ? 7 : a + 1;
      const product = a * b;
      const right = product >= 10 ? `${Math.floor(product / 10)}.${product % 10}` : `0.${product}`;
      const problem = `0.${a} X ${b} = `;
      const roll = random();
      const attempts =
        roll < 0.6 ? [right] : roll < 0.75 ? [String(product), right] : roll < 0.9 ? [`${right}0`, right] : ["1", "2", "3"];
      let sinceShown = 0;
      for (const typed of attempts) {
        const seconds = 3 + Math.floor(random() * 12);
        sinceShown += seconds;
        elapsed += seconds;
        lines.push(`'${problem}','${typed}',${typed === right ? "○" : "×"},${elapsed},${sinceShown}'`);
      }
    }
    at += elapsed + 2;
    lines.push(`${tag},'メニューへもどる','${clock(at)}'`);
    at += 5;
  }
  return lines;
}

export function recordBytes(lines) {
  return windows31j(lines.map((l) => `${l}\r\n`).join(""));
}

// Two classes of pupils, a few sign-ins each on the days given (Date
// objects, local days). Returns { path: bytes } with "class/file" paths.
export function classFolder({ classes, days, seed = 7 }) {
  const random = randoms(seed);
  const files = {};
  for (const [className, pupils] of Object.entries(classes))
    for (const [p, name] of pupils.entries())
      for (const [d, day] of days.entries()) {
        if ((p + d) % 3 === 2) continue; // not everyone works every day
        const start = 9 * 3600 + 5 * 60 + ((p * 7 + d * 3) % 40) * 60;
        const levels = [1 + ((p + d) % 4), 2 + ((p + d) % 4)];
        const fileName = `${name}_${two(day.getMonth() + 1)}${two(day.getDate())}_${two(Math.floor(start / 3600))}${two(Math.floor(start / 60) % 60)}.REC`;
        files[`${className}/${fileName}`] = recordBytes(recordLines(name, start, levels, random));
      }
  return files;
}

export async function writeFolder(root, files, modified) {
  for (const [relative, bytes] of Object.entries(files)) {
    const file = path.join(root, relative);
    await mkdir(path.dirname(file), { recursive: true });
    await writeFile(file, bytes);
    if (modified) await utimes(file, modified, modified);
  }
}
