// A pupil whose record file has grown for years: the table counts every
// set, the mistakes only the sets listed, and say so.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { zipSync } from "fflate";
import { startSite } from "./served-site.mjs";

let site;
let folder;
before(async () => {
  site = await startSite();
  folder = await mkdtemp(path.join(tmpdir(), "mirutana-huge-"));
});
after(async () => {
  await site?.close();
  if (folder) await rm(folder, { recursive: true, force: true });
});

test("a pupil with a huge file: the mistakes say how many of the sets they count", async () => {
  // 3,000 sets in one file, each with one misplaced point (12 for 1.2).
  const SETS = 3000;
  const two = (n) => String(n).padStart(2, "0");
  const lines = ["ミルタナ 'たろう'"];
  for (let s = 0; s < SETS; s++) {
    const t = 9 * 3600 + s * 4;
    const clock = `${two(Math.floor(t / 3600))}:${two(Math.floor(t / 60) % 60)}:${two(t % 60)}`;
    lines.push(`レベル01,'スタート','${clock}'`, "'0.2 X 6 = ','12',×,3,3'", "'0.2 X 6 = ','1.2',○,6,6'", `レベル01,'メニューへもどる','${clock}'`);
  }
  const zip = path.join(folder, "huge.zip");
  const bytes = Buffer.from(lines.map((l) => l + "\r\n").join(""), "utf8");
  await writeFile(zip, zipSync({ "k/5年1組/たろう_0610_0900.REC": [new Uint8Array(bytes), { mtime: new Date(2026, 5, 10) }] }));

  const context = await site.browser.newContext({ viewport: { width: 1366, height: 768 }, serviceWorkers: "block" });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  await page.goto(site.base + "summary.html");
  await page.waitForSelector("body.ready");
  await page.setInputFiles(".zip-input input", zip);
  await page.waitForSelector("main.summary:not([hidden]) .figures tbody tr");
  await page.locator(".class-list .row.depth2").first().click();
  await page.waitForFunction(() => /（\d+）/.test(document.querySelector(".tab-bar").textContent) && !document.querySelector(".mistakes").textContent.includes("読んでいます"));
  const column = (await page.locator(".detail .figures th").allTextContents()).indexOf("小数点の位置のまちがい");
  const inTable = Number(await page.locator(".detail .figures tbody tr").last().locator("td").nth(column).textContent());
  assert.equal(inTable, SETS);
  const shown = await page.locator(".mistakes").first().textContent();
  const counted = /新しい (\d+) セットのまちがいを数えています（それより古い (\d+) セットは/.exec(shown);
  assert.ok(counted, shown.slice(0, 200));
  const misplaced = Number(/小数点の位置のまちがい　(\d+)回/.exec(shown)[1]);
  // What the mistakes count is what they say they count.
  assert.equal(misplaced, Number(counted[1]));
  assert.equal(Number(counted[1]) + Number(counted[2]), SETS);
  assert.deepEqual(problems, []);
  await context.close();
});
