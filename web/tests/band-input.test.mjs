// What reaches a band in Chromium: the keyboard only while its box is
// uncovered, keys typed while its mark shows, and fingers resting in other
// bands while a pupil taps an option or a box.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { siteForTests } from "./served-site.mjs";
import { at, band, drawing, markShows, openDrill, ownFile, passMark, runPastMark, signIn, startLevel, until } from "./drill-page.mjs";

const served = siteForTests();

const open = (options) => openDrill(served.browser, served.base, options);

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
  assert.notEqual(await focused(page), "name");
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

// Waits until the record file in the browser's own storage has this many lines.
const linesWritten = (page, name, count) =>
  until(
    page,
    async ([name, count]) => {
      const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle("records");
      const text = await (await (await folder.getFileHandle(name)).getFile()).text();
      return text.split("\r\n").length - 1 === count;
    },
    [name, count],
  );

const focused = (page) => page.evaluate(() => document.activeElement?.className ?? null);

describe("the keyboard in Chromium", () => {
  // The keyboard goes nowhere under the banner; and were a key to reach the
  // covered box all the same (here a script gives it the keyboard), the
  // drill takes none.
  const cases = [false, true].flatMap((forced) => [["Enter"], ["7", "Enter"]].map((keys) => ({ forced, keys })));
  for (const { forced, keys } of cases)
    test(`at the 全問正解 banner, ${keys.join(" and ")} ${forced ? "into the covered box" : "from the keyboard"} writes nothing`, async () => {
      const time = at("09:00:00");
      const { context, page, problems: errors } = await open({ clock: time, randoms: randomsFor(problems) });
      await signInByKeyboard(page, 1, "ゆう");
      await startLevel(page, 1, 1);
      await band(page, 1).locator(".answer").click();
      for (const p of problems) await answerByKeyboard(page, 1, answer(p), time);
      await band(page, 1).locator(".banner.perfect").waitFor();
      assert.notEqual(await focused(page), "answer");
      const box = band(page, 1).locator(".answer");
      const left = await box.inputValue();
      if (forced) await box.evaluate((e) => e.focus());
      for (const key of keys) await page.keyboard.press(key);
      await settled(page);
      assert.equal(await box.inputValue(), left);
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
    // The set's return line may still be on its way to the file.
    await linesWritten(page, "ゆう_0615_0910.REC", expected.split("\r\n").length - 1);
    assert.equal(text(await ownFile(page, "records", "ゆう_0615_0910.REC")), expected);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("an input method's text shows while it is composed and is typed once, when committed", async () => {
    const { context, page, problems: errors } = await open({ clock: at("09:20:00"), randoms: randomsFor(problems) });
    await signInByKeyboard(page, 1, "ゆう");
    await startLevel(page, 1, 1);
    const box = band(page, 1).locator(".answer");
    await box.click();
    await page.keyboard.type("1");
    const cdp = await context.newCDPSession(page);
    await cdp.send("Input.imeSetComposition", { text: "．", selectionStart: 1, selectionEnd: 1 });
    await cdp.send("Input.imeSetComposition", { text: "．２", selectionStart: 2, selectionEnd: 2 });
    assert.equal(await box.inputValue(), "1．２");
    await cdp.send("Input.insertText", { text: "．２" });
    await settled(page);
    assert.equal(await box.inputValue(), "1．２");
    await box.click();
    await page.keyboard.press("Backspace");
    await until(page, () => document.querySelector('.band[data-band="1"] .answer').value === "1．");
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

describe("keys typed while a band's mark shows, in Chromium", () => {
  for (const { name, first, during, secondMark, box, lines } of [
    {
      name: "after a wrong answer wait, and edit the emptied box",
      first: "9",
      during: ["1", ".", "2", "5", "Backspace"],
      secondMark: false,
      box: "1.2",
      lines: [answerLine(problems[0], "9", "×")],
    },
    {
      name: "after a right answer answer the next problem, Return included",
      first: answer(problems[0]),
      during: [...answer(problems[1]), "Enter"],
      secondMark: true,
      box: "",
      lines: [answerLine(problems[0], answer(problems[0]), "○"), answerLine(problems[1], answer(problems[1]), "○")],
    },
  ])
    test(`keys typed ${name}`, async () => {
      const time = at("10:00:00");
      const { context, page, problems: errors } = await open({ clock: time, randoms: randomsFor(problems) });
      await signInByKeyboard(page, 1, "あお");
      await startLevel(page, 1, 1);
      const answerBox = band(page, 1).locator(".answer");
      await answerBox.click();
      await page.keyboard.type(first);
      await page.keyboard.press("Enter");
      await markShows(page, 1);
      const shown = await answerBox.inputValue();
      for (const key of during) await page.keyboard.press(key);
      assert.equal(await answerBox.inputValue(), shown, "nothing is typed while the mark shows");
      // Once the mark is gone the held keys are typed; a held Return checks
      // what they typed, which is written and marked in turn.
      await runPastMark(page, time);
      await linesWritten(page, "あお_0615_1000.REC", 2 + lines.length);
      if (secondMark) {
        await markShows(page, 1);
        await passMark(page, time);
      }
      await until(page, (box) => document.querySelector('.band[data-band="1"] .answer').value === box, box);
      assert.equal(await focused(page), "answer");
      const expected = "ミルタナ 'あお'\r\nレベル01,'スタート','10:00:00'\r\n" + lines.join("");
      assert.equal(text(await ownFile(page, "records", "あお_0615_1000.REC")), expected);
      assert.deepEqual(errors, []);
      await context.close();
    });
});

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

  for (const { box, working } of [{ box: "name", working: false }, { box: "answer", working: true }])
    test(`with a finger resting on band 3, band 2's ${box} box tapped takes what is typed`, async () => {
      const { context, page, problems: errors } = await open({ hasTouch: true, clock: at("11:00:00") });
      if (working) {
        await signIn(page, 2, "こう", 5);
        await startLevel(page, 2, 1);
      }
      const cdp = await context.newCDPSession(page);
      const rest = await resting(page);
      await touches(cdp, "touchStart", [rest]);
      const tap = await finger(band(page, 2).locator(`.${box}`), 1);
      await touches(cdp, "touchStart", [rest, tap]);
      await touches(cdp, "touchEnd", [tap]);
      await page.keyboard.type("12");
      await touches(cdp, "touchEnd", []);
      await settled(page);
      const filled = await page.evaluate(() =>
        [...document.querySelectorAll(".name, .answer")].filter((e) => e.value).map((e) => `${e.closest(".band").dataset.band} ${e.className} ${e.value}`),
      );
      assert.deepEqual(filled.sort(), [...(working ? ["2 name こう"] : []), `2 ${box} 12`].sort());
      assert.deepEqual(errors, []);
      await context.close();
    });
});
