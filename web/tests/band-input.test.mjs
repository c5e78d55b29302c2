// What reaches a band in Chromium: the keyboard only while its box is
// uncovered, keys typed while its mark shows, and fingers resting in other
// bands while a pupil taps an option or a box.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { startSite } from "./served-site.mjs";
import { at, band, drawing, markShows, openDrill, ownFile, passMark, startLevel, until } from "./drill-page.mjs";

let browser;
let base;
let stop;

before(async () => {
  ({ browser, base, close: stop } = await startSite());
});
after(async () => {
  await stop?.();
});

const open = (options) => openDrill(browser, base, options);

// Level 1's problems 0.a X b, drawn in this order, and their answers.
const problems = [[4, 3], [7, 4], [9, 6], [3, 9], [5, 3]];
const randomsFor = (pairs) => pairs.flatMap(([a, b]) => [drawing(a, 1, 9), drawing(b, 2, 8)]);
const answer = ([a, b]) => String((a * b) / 10);
const answerLine = ([a, b], typed, mark) => `'0.${a} X ${b} = ','${typed}',${mark},0,0'\r\n`;
const text = (bytes) => new TextDecoder("shift_jis").decode(bytes);

// Signs in with sets of five as a pupil at a desk does: the name typed, ５問
// clicked, and Return, which the name box still takes.
async function signInByKeyboard(page, b, name) {
  await band(page, b).locator(".name").click();
  await page.keyboard.type(name);
  await band(page, b).locator(".option.size-5").click();
  await page.keyboard.press("Enter");
  await until(page, (b) => document.querySelector(`.band[data-band="${b}"] .sign-in`).hidden, b);
}

// An answer typed into the band's box and checked by Return; the next
// problem shows once the mark is gone (the clock stands still at `time`).
async function answerByKeyboard(page, b, typed, time) {
  await page.keyboard.type(typed);
  await page.keyboard.press("Enter");
  await markShows(page, b);
  await passMark(page, time);
}

// Waits until every press made before has been carried out: a press on band
// 3's free sign-in panel is taken after them, and gives its name box the
// keyboard.
async function settled(page) {
  await band(page, 3).locator(".sign-in").click({ position: { x: 20, y: 190 } });
  await until(page, () => document.activeElement === document.querySelector('.band[data-band="3"] .name'));
}

const focused = (page) => page.evaluate(() => document.activeElement?.className ?? null);

describe("the keyboard in Chromium", () => {
  for (const keys of [["Enter"], ["7", "Enter"]])
    test(`at the 全問正解 banner, ${keys.join(" and ")} writes nothing and the keyboard goes nowhere`, async () => {
      const time = at("09:00:00");
      const { context, page, problems: errors } = await open({ clock: time, randoms: randomsFor(problems) });
      await signInByKeyboard(page, 1, "ゆう");
      await startLevel(page, 1, 1);
      await band(page, 1).locator(".answer").click();
      for (const p of problems) await answerByKeyboard(page, 1, answer(p), time);
      await band(page, 1).locator(".banner.perfect").waitFor();
      assert.notEqual(await focused(page), "answer");
      for (const key of keys) await page.keyboard.press(key);
      await settled(page);
      const expected =
        "ミルタナ 'ゆう'\r\nレベル01,'スタート','09:00:00'\r\n" +
        problems.map((p) => answerLine(p, answer(p), "○")).join("") +
        "レベル01,'メニューへもどる','09:00:00'\r\n";
      assert.equal(text(await ownFile(page, "records", "ゆう_0615_0900.REC")), expected);
      assert.ok(await band(page, 1).locator(".banner.perfect").isVisible());
      assert.deepEqual(errors, []);
      await context.close();
    });

  test("back at the menu in the middle of a set, typing and Return write nothing, and the next set is counted afresh", async () => {
    const time = at("09:10:00");
    const { context, page, problems: errors } = await open({ clock: time, randoms: randomsFor([...problems.slice(0, 3), ...problems]) });
    await signInByKeyboard(page, 2, "ゆう");
    await startLevel(page, 2, 1);
    await band(page, 2).locator(".answer").click();
    for (const p of problems.slice(0, 2)) await answerByKeyboard(page, 2, answer(p), time);
    await page.keyboard.type("0.");
    await band(page, 2).locator(".button", { hasText: "メニュー" }).first().click();
    await band(page, 2).locator(".level-menu").waitFor();
    assert.notEqual(await focused(page), "answer");
    await page.keyboard.type("5");
    await page.keyboard.press("Enter");
    await settled(page);
    const firstSet =
      "ミルタナ 'ゆう'\r\nレベル01,'スタート','09:10:00'\r\n" +
      problems.slice(0, 2).map((p) => answerLine(p, answer(p), "○")).join("") +
      "レベル01,'メニューへもどる','09:10:00'\r\n";
    assert.equal(text(await ownFile(page, "records", "ゆう_0615_0910.REC")), firstSet);
    // The next set, right throughout, is 全問正解.
    await startLevel(page, 2, 1);
    await band(page, 2).locator(".answer").click();
    for (const p of problems) await answerByKeyboard(page, 2, answer(p), time);
    await band(page, 2).locator(".banner.perfect").waitFor();
    assert.ok(await band(page, 2).locator(".banner.end").isHidden());
    const expected =
      firstSet +
      "レベル01,'スタート','09:10:00'\r\n" +
      problems.map((p) => answerLine(p, answer(p), "○")).join("") +
      "レベル01,'メニューへもどる','09:10:00'\r\n";
    assert.equal(text(await ownFile(page, "records", "ゆう_0615_0910.REC")), expected);
    assert.deepEqual(errors, []);
    await context.close();
  });
});
