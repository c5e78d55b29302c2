// One pupil's band on a device of their own, in Debian's Chromium: the
// layout for the screen held upright and sideways, measured as a finger
// and an eye meet it.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { siteForTests } from "./served-site.mjs";

const served = siteForTests();

// Every shown control and text of the area: its box on the screen and its
// lettering's size there, in CSS pixels.
const shownTexts = (page) =>
  page.evaluate(() => {
    const area = document.getElementById("area");
    const scale = area.getBoundingClientRect().width / area.offsetWidth;
    const found = [];
    for (const el of area.querySelectorAll(".button, .label, .card-text, .caption, .option, legend, .name, .answer")) {
      const box = el.getBoundingClientRect();
      if (box.width === 0 || el.closest("[hidden]") || getComputedStyle(el).display === "none") continue;
      if (!(el.textContent.trim() || el.value)) continue;
      found.push({ text: (el.textContent || el.value).trim().slice(0, 12), px: parseFloat(getComputedStyle(el).fontSize) * scale, box: box.toJSON() });
    }
    return found;
  });

const inside = (box, w, h) => box.x >= -0.5 && box.y >= -0.5 && box.x + box.width <= w + 0.5 && box.y + box.height <= h + 0.5;

describe("one band on a pupil's own device", () => {
  for (const { screen, viewport, key, upright } of [
    { screen: "an iPad held upright", viewport: { width: 820, height: 1180 }, key: 48, upright: true },
    { screen: "a phone", viewport: { width: 390, height: 844 }, key: 44, upright: true },
    { screen: "an iPad held sideways", viewport: { width: 1180, height: 820 }, key: 48, upright: false },
  ])
    test(`on ${screen}: keys of at least ${key} px, the problem at least 24 px, every caption at least 16, all on the screen`, async () => {
      const context = await served.browser.newContext({ viewport, hasTouch: true, serviceWorkers: "block" });
      const page = await context.newPage();
      const problems = [];
      page.on("pageerror", (e) => problems.push(e.message));
      await page.goto(served.base + "?bands=1");
      await page.waitForSelector("body.ready");
      const band = page.locator('.band[data-band="1"]');
      const checkTexts = async (state) => {
        for (const t of await shownTexts(page)) {
          assert.ok(t.px >= 16 - 0.01, `${state}: ${t.text} at ${t.px} px`);
          assert.ok(inside(t.box, viewport.width, viewport.height), `${state}: ${t.text} on the screen: ${JSON.stringify(t.box)}`);
        }
      };
      await checkTexts("signing in");
      await band.locator(".name").fill("さくら");
      await band.locator(".sign-in .start").tap();
      await page.waitForFunction(() => document.querySelector('.band[data-band="1"] .sign-in').hidden);
      await checkTexts("the level menu");
      await band.locator(".level-menu .button").nth(7).tap();
      await page.waitForFunction(() => !document.querySelector('.band[data-band="1"] .keypad').hidden);
      await checkTexts("working");

      const keys = await band.locator(".keypad .button").evaluateAll((all) => all.map((k) => k.getBoundingClientRect().toJSON()));
      assert.equal(keys.length, 12);
      for (const k of keys) assert.ok(k.width >= key && k.height >= key, `a key of ${k.width} × ${k.height}`);
      const boxes = {};
      for (const name of ["card", "problem", "answer", "keypad", "check", "previous-answer", "menu"])
        boxes[name] = await band.locator(`.${name}`).boundingBox();
      const problemPx = await page.evaluate(() => {
        const area = document.getElementById("area");
        return parseFloat(getComputedStyle(document.querySelector('.band[data-band="1"] .problem')).fontSize) * (area.getBoundingClientRect().width / area.offsetWidth);
      });
      assert.ok(problemPx >= 24, `the problem at ${problemPx} px`);
      // The longest problem (level 8) stays on its card.
      assert.ok(boxes.problem.x + boxes.problem.width <= boxes.card.x + boxes.card.width, "the problem on its card");
      if (upright) assert.ok(boxes.card.y + boxes.card.height <= boxes.answer.y && boxes.answer.y + boxes.answer.height <= boxes.keypad.y, "card, answer box, keypad from top to bottom");
      else assert.ok(boxes.card.x + boxes.card.width <= boxes.keypad.x && boxes.answer.x + boxes.answer.width <= boxes.keypad.x, "card and keypad side by side");
      // The work controls neither overlap nor leave the screen.
      const work = [boxes.answer, boxes.keypad, boxes.check, boxes["previous-answer"], boxes.menu];
      for (const [i, a] of work.entries()) {
        assert.ok(inside(a, viewport.width, viewport.height), `work control ${i} on the screen`);
        for (const b of work.slice(i + 1))
          assert.ok(a.x + a.width <= b.x + 0.5 || b.x + b.width <= a.x + 0.5 || a.y + a.height <= b.y + 0.5 || b.y + b.height <= a.y + 0.5, "no overlap");
      }
      // A tap on a key types into the answer box.
      await band.locator(".keypad .button").nth(7).tap();
      assert.equal(await band.locator(".answer").inputValue(), "7");
      assert.deepEqual(problems, []);
      await context.close();
    });

  test("the end banner's caption is black on its ground, readable at 4.5 : 1 and more", async () => {
    const context = await served.browser.newContext({ viewport: { width: 390, height: 844 }, serviceWorkers: "block" });
    const page = await context.newPage();
    await page.goto(served.base + "?bands=1");
    await page.waitForSelector("body.ready");
    await page.waitForFunction(() => document.querySelector('.band[data-band="1"] .caption') !== null);
    const [text, ground] = await page.evaluate(() => {
      const caption = document.querySelector('.band[data-band="1"] .caption');
      return [getComputedStyle(caption).color, getComputedStyle(caption.closest(".banner")).backgroundColor];
    });
    const luminance = (css) => {
      const [r, g, b] = css.match(/\d+/g).slice(0, 3).map((v) => Number(v) / 255).map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(text), luminance(ground)].sort((a, b) => b - a);
    assert.ok((light + 0.05) / (dark + 0.05) >= 4.5, `${text} on ${ground}`);
    await context.close();
  });
});
