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

// A finger on the touch screen, at the middle of a control or at a place
// inside it given as fractions of its width and height.
async function finger(locator, id, [fx, fy] = [0.5, 0.5]) {
  await locator.waitFor({ state: "visible" });
  const r = await locator.boundingBox();
  return { x: r.x + r.width * fx, y: r.y + r.height * fy, id };
}

// The points a touchStart adds, or those a touchEnd lifts (all, when none).
const touches = (cdp, type, touchPoints) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
const chosenSizes = (page) => page.evaluate(() => [1, 2, 3].map((b) => document.querySelector(`.band[data-band="${b}"] input[type=radio]:checked`).value));

describe("fingers in other bands in Chromium", () => {
  // Band 3's free sign-in panel, where a pupil rests a hand.
  const resting = (page) => finger(band(page, 3).locator(".sign-in"), 9, [0.03, 0.9]);

  for (const { name, rest, taps, sizes } of [
    { name: "a finger resting on band 3 does not hold up band 2's １０問", rest: true, taps: [[2, 10]], sizes: ["8", "10", "8"] },
    { name: "band 1's ５問 and band 2's １０問 tapped at the same moment both change", rest: false, taps: [[1, 5], [2, 10]], sizes: ["5", "10", "8"] },
  ])
    test(name, async () => {
      const { context, page, problems: errors } = await open({ hasTouch: true });
      const cdp = await context.newCDPSession(page);
      const held = rest ? [await resting(page)] : [];
      if (rest) await touches(cdp, "touchStart", held);
      const tapping = await Promise.all(taps.map(([b, size], k) => finger(band(page, b).locator(`.option.size-${size}`), k + 1)));
      await touches(cdp, "touchStart", [...held, ...tapping]);
      await touches(cdp, "touchEnd", tapping);
      assert.deepEqual(await chosenSizes(page), sizes);
      if (rest) await touches(cdp, "touchEnd", []);
      assert.deepEqual(await chosenSizes(page), sizes);
      assert.deepEqual(errors, []);
      await context.close();
    });

  test("with a finger resting on band 3, band 2's name box tapped takes what is typed", async () => {
    const { context, page, problems: errors } = await open({ hasTouch: true });
    const cdp = await context.newCDPSession(page);
    const rest = await resting(page);
    await touches(cdp, "touchStart", [rest]);
    const tap = await finger(band(page, 2).locator(".name"), 1);
    await touches(cdp, "touchStart", [rest, tap]);
    await touches(cdp, "touchEnd", [tap]);
    await page.keyboard.type("はる");
    await touches(cdp, "touchEnd", []);
    const names = await page.evaluate(() => [1, 2, 3].map((b) => document.querySelector(`.band[data-band="${b}"] .name`).value));
    assert.deepEqual(names, ["", "はる", ""]);
    assert.deepEqual(errors, []);
    await context.close();
  });
});
