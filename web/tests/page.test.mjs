// The web edition in Debian's Chromium, headless: the built site served on
// 127.0.0.1 and used through its page as pupils and teachers use it.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { unzipSync } from "fflate";
import { root, startSite } from "./served-site.mjs";
import { at, band, check, drawing, folderNames, markShows, openDrill, ownFile, passMark, signIn, startLevel, type, until } from "./drill-page.mjs";

const fixture = await readFile(path.join(root, "tests/fixtures/worked-example.REC"));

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

// The teacher's choice of the record folder through the settings screen.
async function chooseRecordFolder(page) {
  await page.goto(base + "?settings");
  await page.getByRole("button", { name: "フォルダーを選ぶ…" }).nth(0).click();
  await page.getByText("いま：フォルダー「teacher-records」").waitFor();
  await page.getByRole("button", { name: "保存してミルタナを始める" }).click();
}

const workedExampleRandoms = [
  drawing(4, 1, 9), drawing(3, 2, 8), drawing(7, 1, 9), drawing(4, 2, 8), drawing(9, 1, 9), drawing(6, 2, 8),
  drawing(3, 1, 9), drawing(9, 2, 8), drawing(5, 1, 9), drawing(3, 2, 8), drawing(36, 11, 89), drawing(7, 2, 8),
];

describe("the drill in Chromium", () => {
  for (const destination of [
    { name: "in the browser's own storage", records: "records", copies: "copies", choose: ["ブラウザーの中にする", 1] },
    { name: "in the folders the teacher chose", records: "teacher-records", copies: "teacher-copies", choose: ["フォルダーを選ぶ…", 0] },
  ])
  test(`the worked example typed through the page gives the fixture's record and copy files ${destination.name}`, async () => {
    const { context, page, problems } = await open({ clock: at("09:00:00"), randoms: [...workedExampleRandoms], picker: true });
    // The teacher's settings: the record folder, and a copy folder.
    await page.goto(base + "?settings");
    if (destination.choose[1] === 0) await page.getByRole("button", { name: "フォルダーを選ぶ…" }).nth(0).click();
    await page.getByRole("button", { name: destination.choose[0] }).nth(1).click();
    await page.getByRole("button", { name: "保存してミルタナを始める" }).click();
    await page.waitForSelector("body.ready");

    await page.clock.setSystemTime(at("09:05:27"));
    await signIn(page, 1, "さくら", 5);
    await page.clock.setSystemTime(at("09:05:40"));
    await startLevel(page, 1, 1);
    await check(page, 1, "09:05:48", "1.2");
    await check(page, 1, "09:05:59", "2.8");
    await check(page, 1, "09:06:13", "5.6");
    await check(page, 1, "09:06:20", "5.4");
    await check(page, 1, "09:06:27", "2.7");
    await check(page, 1, "09:06:33", "1.5");
    assert.equal(await band(page, 1).locator(".caption").textContent(), "出題数(5) ○○○○×");
    assert.ok(await band(page, 1).locator(".banner.end").isVisible());
    await band(page, 1).locator(".banner.end .button").click();
    await page.clock.setSystemTime(at("09:06:41"));
    await startLevel(page, 1, 2);
    await check(page, 1, "09:06:53", "25.2");
    await page.clock.setSystemTime(at("09:06:58"));
    await band(page, 1).locator(".button", { hasText: "メニュー" }).first().click();
    await until(page, () => document.querySelector('.band[data-band="1"] .level-menu').hidden === false);

    assert.deepEqual(await ownFile(page, destination.records, "さくら_0615_0905.REC"), fixture);
    assert.deepEqual(await ownFile(page, destination.copies, "さくら.dat"), fixture);
    if (destination.records !== "records") assert.deepEqual(await folderNames(page, "records"), null);

    // The viewer lists the record file (not the copy) and shows its lines.
    await page.locator("#record-viewer-button").click();
    await page.locator(".viewer-list").selectOption("さくら_0615_0905.REC");
    await until(page, () => document.querySelector(".viewer-text").value.length > 0);
    const shown = await page.locator(".viewer-text").inputValue();
    assert.equal(shown, new TextDecoder("shift_jis").decode(fixture).replaceAll("\r\n", "\n"));
    assert.deepEqual(await page.locator(".viewer-list option").allTextContents(), ["さくら_0615_0905.REC"]);
    // The teacher takes every file out as one zip, the bytes unchanged.
    const [download] = await Promise.all([page.waitForEvent("download"), page.locator(".viewer-zip").click()]);
    const zipped = unzipSync(new Uint8Array(await readFile(await download.path())));
    assert.deepEqual(Object.keys(zipped).sort(), ["copies/さくら.dat", "records/さくら_0615_0905.REC"]);
    assert.deepEqual(Buffer.from(zipped["records/さくら_0615_0905.REC"]), fixture);
    assert.deepEqual(Buffer.from(zipped["copies/さくら.dat"]), fixture);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("a name typed before the drill runs is kept, and a press of スタート meanwhile signs in once it runs", async () => {
    const context = await browser.newContext({ viewport: { width: 1024, height: 740 }, timezoneId: "Asia/Tokyo", serviceWorkers: "block" });
    const page = await context.newPage();
    const problems = [];
    page.on("pageerror", (e) => problems.push(e.message));
    // The drill's WebAssembly is held back until the pupil has typed and pressed.
    let release;
    const held = new Promise((resolve) => (release = resolve));
    await page.route("**/mirutana_drill.wasm", async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(base);
    await page.waitForFunction(() => performance.getEntriesByName("mirutana-ready").length === 1);
    assert.equal(await page.evaluate(() => document.body.classList.contains("ready")), false);
    await band(page, 2).locator(".name").pressSequentially("はやて");
    await band(page, 2).locator("input[type=radio][value='5']").check();
    await band(page, 2).locator(".start").click();
    release();
    await page.waitForSelector("body.ready");
    await until(page, () => document.querySelector('.band[data-band="2"] .sign-in').hidden);
    assert.equal(await band(page, 2).locator(".name").inputValue(), "はやて");
    assert.ok(await band(page, 2).locator(".level-menu").isVisible());
    assert.ok(await band(page, 1).locator(".sign-in").isVisible());
    const names = await page.evaluate(async () => {
      const names = [];
      for await (const name of (await (await navigator.storage.getDirectory()).getDirectoryHandle("records")).keys()) names.push(name);
      return names;
    });
    assert.equal(names.length, 1);
    assert.match(names[0], /^はやて_\d{4}_\d{4}\.REC$/);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("a name the record file cannot hold is told what is wrong with it, and the band stays free", async () => {
    const { context, page, problems } = await open({ clock: at("10:30:00") });
    for (const [name, message] of [
      ["𠮷田", "「𠮷」は つかえません。ほかの かきかたで 入力してください。"],
      ["José?", "「é」「?」は つかえません。ほかの かきかたで 入力してください。"],
      ["a/b", "「/」は つかえません。ほかの かきかたで 入力してください。"],
      ["..", "この 名前は つかえません。ほかの 名前を 入力してください。"],
      ["あ".repeat(300), "名前が 長すぎます。みじかくして 入力してください。"],
    ]) {
      await signIn(page, 1, name);
      await page.waitForSelector("dialog.message");
      assert.equal(await page.locator(".message-text").textContent(), message, name);
      await page.locator(".message-button").click();
      assert.ok(await band(page, 1).locator(".sign-in").isVisible());
    }
    assert.equal(await folderNames(page, "records"), null);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("markup typed as a name or an answer stays text, on the page, in the file and in the viewer", async () => {
    const { context, page, problems } = await open({ clock: at("10:00:00") });
    const markup = "<img src=x onerror=alert(1)>";
    // Such a name cannot be part of a file name: sign-in says which characters, as on the desktop.
    await signIn(page, 1, markup);
    await page.waitForSelector("dialog.message");
    assert.equal(await page.locator(".message-text").textContent(), "「<」「>」は つかえません。ほかの かきかたで 入力してください。");
    await page.locator(".message-button").click();
    assert.equal(await band(page, 1).locator(".name").inputValue(), markup);
    // As an answer it goes into the record line unchanged.
    await signIn(page, 1, "けん");
    await band(page, 1).locator(".level-menu .button").nth(0).click();
    await band(page, 1).locator(".answer").fill(markup);
    await band(page, 1).locator(".button", { hasText: "ﾁｪｯｸ" }).click();
    await markShows(page, 1);
    await passMark(page, at("10:00:00"));
    const text = new TextDecoder("shift_jis").decode(await ownFile(page, "records", "けん_0615_1000.REC"));
    assert.match(text, /','<img src=x onerror=alert\(1\)>',×,0,0'\r\n$/);
    await page.locator("#record-viewer-button").click();
    await page.locator(".viewer-list").selectOption("けん_0615_1000.REC");
    await until(page, () => document.querySelector(".viewer-text").value.includes("<img"));
    assert.equal(await page.locator("img[src=x]").count(), 0);
    assert.deepEqual(problems, []);
    await context.close();
  });

  for (const viewport of [{ width: 390, height: 844 }, { width: 820, height: 1180 }, { width: 1920, height: 1080 }]) {
    test(`the drawing area fits ${viewport.width}×${viewport.height}, centred, and takes clicks at its scaled places`, async () => {
      const { context, page } = await open({ viewport });
      const scale = Math.min(viewport.width / 1024, viewport.height / 740);
      const box = await page.locator(".area").boundingBox();
      assert.ok(Math.abs(box.width - 1024 * scale) < 1 && Math.abs(box.height - 740 * scale) < 1);
      assert.ok(Math.abs(box.x - (viewport.width - box.width) / 2) < 1 && Math.abs(box.y - (viewport.height - box.height) / 2) < 1);
      // Band 2's スタート: canvas (8, 2), band origin (0, 268), button (584, 132) and 149 × 45.
      await band(page, 2).locator(".name").fill("あい");
      const x = box.x + (8 + 8 + 584 + 149 / 2) * scale;
      const y = box.y + (2 + 268 + 132 + 45 / 2) * scale;
      await page.mouse.click(x, y);
      await until(page, () => document.querySelector('.band[data-band="2"] .sign-in').hidden);
      assert.ok(!(await band(page, 1).locator(".sign-in").isHidden()));
      await context.close();
    });
  }

  test("three bands at once: two touches in two bands, and one band types while another's mark shows", async () => {
    const { context, page, problems } = await open({ clock: at("11:00:00"), hasTouch: true });
    for (const b of [1, 2]) await band(page, b).locator(".name").fill(`子${b}`);
    const centre = async (locator) => {
      // A level start writes its line first: the keypad shows once it is written.
      await locator.waitFor({ state: "visible" });
      const r = await locator.boundingBox();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    };
    const start1 = await centre(band(page, 1).locator(".sign-in .button", { hasText: "スタート" }));
    const start2 = await centre(band(page, 2).locator(".sign-in .button", { hasText: "スタート" }));
    const cdp = await context.newCDPSession(page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ ...start1, id: 1 }, { ...start2, id: 2 }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await until(page, () => [1, 2].every((b) => document.querySelector(`.band[data-band="${b}"] .sign-in`).hidden));
    // A finger that slides off a key lets it go.
    await band(page, 1).locator(".level-menu .button").nth(0).click();
    await band(page, 2).locator(".level-menu .button").nth(0).click();
    const seven = await centre(band(page, 2).locator(".keypad .button", { hasText: "7" }));
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ ...seven, id: 3 }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x: seven.x, y: seven.y - 80, id: 3 }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    assert.equal(await band(page, 2).locator(".answer").inputValue(), "");
    // Band 1's mark shows (its clock stands still here) while band 2 types.
    await type(page, 1, "9");
    await band(page, 1).locator(".button", { hasText: "ﾁｪｯｸ" }).click();
    await markShows(page, 1);
    await type(page, 2, "1.2");
    assert.equal(await band(page, 2).locator(".answer").inputValue(), "1.2");
    assert.ok(await band(page, 1).locator(".mark").isVisible());
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("a reload in the middle of a set keeps every line written before it, whole", async () => {
    const { context, page } = await open({ clock: at("12:00:00"), randoms: [drawing(4, 1, 9), drawing(3, 2, 8)] });
    await signIn(page, 3, "りく", 5);
    await startLevel(page, 3, 1);
    await check(page, 3, "12:00:09", "1.2");
    await page.reload();
    await page.waitForSelector("body.ready");
    assert.ok(await band(page, 3).locator(".sign-in").isVisible());
    const text = new TextDecoder("shift_jis").decode(await ownFile(page, "records", "りく_0615_1200.REC"));
    assert.equal(text, "ミルタナ 'りく'\r\nレベル01,'スタート','12:00:00'\r\n'0.4 X 3 = ','1.2',○,9,9'\r\n");
    await context.close();
  });

  test("a record folder that has gone away is the missing medium, and nothing is written", async () => {
    const { context, page, problems } = await open({ clock: at("13:00:00"), picker: true });
    await chooseRecordFolder(page);
    await page.waitForSelector("body.ready");
    // The share is gone before the next start (a school share off line).
    await page.evaluate(async () => (await navigator.storage.getDirectory()).removeEntry("teacher-records", { recursive: true }));
    await page.reload();
    await page.waitForSelector("body.ready");
    await signIn(page, 1, "そら");
    await page.waitForSelector("dialog.message");
    assert.equal(await page.locator(".message-text").textContent(), "データ記録用フロッピーディスクをセットしてください。");
    await page.locator(".message-button").click();
    assert.ok(await band(page, 1).locator(".sign-in").isVisible());
    assert.equal(await folderNames(page, "teacher-records"), null);
    assert.equal(await folderNames(page, "records"), null, "nothing goes to the browser's storage instead");
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("a record folder that goes away in the middle of a set takes no check and no mark, and the band goes on", async () => {
    const { context, page, problems } = await open({ clock: at("13:30:00"), picker: true, randoms: [drawing(4, 1, 9), drawing(3, 2, 8)] });
    await chooseRecordFolder(page);
    await page.waitForSelector("body.ready");
    await signIn(page, 1, "かい", 5);
    await startLevel(page, 1, 1);
    const before = await ownFile(page, "teacher-records", "かい_0615_1330.REC");
    await page.evaluate(async () => (await navigator.storage.getDirectory()).removeEntry("teacher-records", { recursive: true }));
    await type(page, 1, "1.2");
    await band(page, 1).locator(".button", { hasText: "ﾁｪｯｸ" }).click();
    // A key pressed after it is taken only once the check is over, and not
    // at all while a mark shows.
    await band(page, 1).locator(".keypad .button", { hasText: "5" }).click();
    await until(page, () => document.querySelector('.band[data-band="1"] .answer').value === "1.25");
    assert.ok(await band(page, 1).locator(".mark").isHidden());
    assert.equal(await folderNames(page, "teacher-records"), null);
    // The share back (as it was), the same check is written, once and whole.
    await page.evaluate(async (bytes) => {
      const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle("teacher-records", { create: true });
      const file = await (await folder.getFileHandle("かい_0615_1330.REC", { create: true })).createWritable();
      await file.write(new Uint8Array(bytes));
      await file.close();
    }, [...before]);
    await type(page, 1, "1.2");
    await band(page, 1).locator(".button", { hasText: "ﾁｪｯｸ" }).click();
    await markShows(page, 1);
    const text = new TextDecoder("shift_jis").decode(await ownFile(page, "teacher-records", "かい_0615_1330.REC"));
    assert.equal(text, "ミルタナ 'かい'\r\nレベル01,'スタート','13:30:00'\r\n'0.4 X 3 = ','1.2',○,0,0'\r\n");
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("the teacher's record folder is remembered, asked for with one tap at start, and written to", async () => {
    const { context, page, problems } = await open({ clock: at("14:00:00"), picker: true });
    await chooseRecordFolder(page);
    await page.waitForSelector("body.ready");
    // Remembered across a reload of the settings screen.
    await page.goto(base + "?settings");
    await page.getByText("いま：フォルダー「teacher-records」").waitFor();
    // After a restart the browser asks again: one tap, before the drill starts.
    await page.evaluate(() => localStorage.setItem("test-permission", "prompt"));
    await page.goto(base);
    const tap = page.getByRole("button", { name: "「teacher-records」を使う" });
    await tap.waitFor();
    assert.equal(await page.evaluate(() => document.body.classList.contains("ready")), false);
    await tap.click();
    await page.waitForSelector("body.ready");
    assert.equal(await page.evaluate(() => localStorage.getItem("test-asks")), "1");
    await signIn(page, 2, "みお", 5);
    await until(page, () => document.querySelector('.band[data-band="2"] .sign-in').hidden);
    assert.deepEqual(await folderNames(page, "teacher-records"), ["みお_0615_1400.REC"]);
    const bytes = await ownFile(page, "teacher-records", "みお_0615_1400.REC");
    assert.equal(new TextDecoder("shift_jis").decode(bytes), "ミルタナ 'みお'\r\n");
    // Permitted now: no ask at the next start.
    await page.reload();
    await page.waitForSelector("body.ready");
    assert.equal(await page.getByRole("button", { name: "「teacher-records」を使う" }).count(), 0);
    // A tap that the browser refuses leaves the folder a missing medium.
    await page.evaluate(() => {
      localStorage.setItem("test-permission", "prompt");
      localStorage.setItem("test-answer", "denied");
    });
    await page.reload();
    await tap.click();
    await page.waitForSelector("body.ready");
    await signIn(page, 1, "りん");
    await page.waitForSelector("dialog.message");
    assert.equal(await page.locator(".message-text").textContent(), "データ記録用フロッピーディスクをセットしてください。");
    assert.deepEqual(await folderNames(page, "teacher-records"), ["みお_0615_1400.REC"]);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("after its first visit the drill starts with no network, from its service worker", async () => {
    const { context, page } = await open({ serviceWorkers: "allow" });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector("body.ready");
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("body.ready");
    assert.ok(await band(page, 1).locator(".sign-in").isVisible());
    await context.close();
  });

  test("on a touch screen the hiragana table types a name; with a mouse it is not there", async () => {
    const { context, page } = await open({ hasTouch: true });
    const b1 = band(page, 1);
    await b1.locator(".kana-button").tap();
    for (const key of ["か", "゛", "つ", "小", "た"]) await b1.locator(".kana-table .button", { hasText: key }).first().tap();
    await b1.locator(".kana-table .button", { hasText: "けす" }).tap();
    await b1.locator(".kana-table .button", { hasText: "おわり" }).tap();
    assert.ok(await b1.locator(".kana-table").isHidden());
    assert.equal(await b1.locator(".name").inputValue(), "がっ");
    await context.close();
    const desk = await open();
    assert.equal(await band(desk.page, 1).locator(".kana-button").count(), 0);
    await desk.context.close();
  });

  test("one band across the screen with ?bands=1", async () => {
    const { context, page } = await open({ viewport: { width: 800, height: 600 }, query: "?bands=1" });
    assert.ok(await band(page, 1).isVisible());
    assert.ok(await band(page, 2).isHidden());
    const box = await page.locator(".area").boundingBox();
    assert.ok(Math.abs(box.width - 800) < 1, "the band takes the screen's width");
    // The record viewer, as large as the window, is shown whole on the screen.
    await page.locator("#record-viewer-button").click();
    const viewer = await page.locator(".viewer").boundingBox();
    assert.ok(viewer.y >= 0 && viewer.y + viewer.height <= 600 + 1 && Math.abs(viewer.height / viewer.width - 740 / 1024) < 0.01);
    assert.ok(await page.locator(".viewer-zip").isVisible());
    await page.locator(".viewer-back").click();
    assert.deepEqual(await page.locator(".area").boundingBox(), box);
    await context.close();
  });

  test("one band chosen on the settings screen is the layout from then on, until three are chosen again", async () => {
    const { context, page } = await open({ viewport: { width: 800, height: 600 } });
    for (const [caption, oneBand] of [["一人で一つの端末（1段）", true], ["三人で一つの画面（3段）", false]]) {
      await page.goto(base + "?settings");
      await page.getByLabel(caption).check();
      await page.getByRole("button", { name: "保存してミルタナを始める" }).click();
      await page.waitForSelector("body.ready");
      assert.equal(await band(page, 2).isHidden(), oneBand, caption);
      await page.reload();
      await page.waitForFunction(() => performance.getEntriesByName("mirutana-ready").length === 1);
      assert.equal(await band(page, 3).isHidden(), oneBand, `${caption}, at once after a reload`);
    }
    await context.close();
  });

  test("Return in the name box signs in, and in the answer box checks, as on the desktop", async () => {
    const { context, page, problems } = await open({ clock: at("15:00:00"), randoms: [drawing(4, 1, 9), drawing(3, 2, 8)] });
    await band(page, 3).locator(".name").fill("ゆい");
    await band(page, 3).locator(".name").press("Enter");
    await startLevel(page, 3, 1);
    await band(page, 3).locator(".answer").fill("1.2");
    await band(page, 3).locator(".answer").press("Enter");
    await markShows(page, 3);
    const text = new TextDecoder("shift_jis").decode(await ownFile(page, "records", "ゆい_0615_1500.REC"));
    assert.match(text, /'0\.4 X 3 = ','1\.2',○,0,0'\r\n$/);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("the quit question's はい shows the closing screen, いいえ goes on; Return, Esc and N go on, Y ends", async () => {
    const { context, page } = await open();
    const asked = async () => {
      await page.locator("#quit-button").click();
      await page.waitForSelector("dialog.message[open]");
    };
    const goesOn = async () => {
      await page.waitForSelector("dialog.message", { state: "detached" });
      assert.ok(await page.locator(".area").isVisible());
      assert.equal(await page.locator(".closing").count(), 0);
    };
    await asked();
    await page.getByRole("button", { name: "いいえ(N)" }).click();
    await goesOn();
    // A pupil's Return meant for a check, or Esc, never ends the lesson for everyone.
    for (const key of ["Enter", "Escape", "n", "N"]) {
      await asked();
      await page.keyboard.press(key);
      await goesOn();
    }
    await asked();
    await page.keyboard.press("y");
    await page.waitForSelector(".closing");
    await page.reload();
    await asked();
    await page.getByRole("button", { name: "はい(Y)" }).click();
    await page.waitForSelector(".closing");
    await context.close();
  });
});
