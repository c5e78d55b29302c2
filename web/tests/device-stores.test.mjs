// The device's own stores in Chromium, through the page: each chosen where
// the browser offers it, a write a killed tab left unfinished, a browser
// with no store, the hand-in zip where no share sheet is, and the summary's
// この端末の記録 reading whichever store holds the records.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { unzipSync } from "fflate";
import path from "node:path";
import { chromiumEngine, standInSite } from "./engines.mjs";
import { root } from "./served-site.mjs";
import { at, band, check, drawing, handedIn, press, ready, signIn, startDrill, startLevel, until } from "./drill-steps.mjs";

let engine;
let site;
let base;
before(async () => {
  site = await standInSite();
  engine = await chromiumEngine();
  base = `http://127.0.0.1:${site.port}/`;
});
after(async () => {
  await engine?.close();
  site?.close();
});

const stores = [
  { name: "the private file system", standIns: {}, caption: "ブラウザーの中のファイル" },
  { name: "synchronous access handles", standIns: { noWritableStreams: true }, caption: "ブラウザーの中のファイル（同期アクセス）" },
  { name: "IndexedDB", standIns: { noPrivateFiles: true }, caption: "ブラウザーの中のデータベース（IndexedDB）" },
];

const fixture = await readFile(path.join(root, "tests/fixtures/worked-example.REC"));

describe("the device's stores in Chromium", () => {
  for (const store of stores)
    test(`with ${store.name}, the settings name the store, and この端末の記録 reads the pupil's set from it`, async () => {
      const visit = await engine.visit();
      try {
        await startDrill(visit, base, { ...store.standIns, clock: true, randoms: [drawing(4, 1, 9), drawing(3, 2, 8)] }, at("12:00:00"));
        await signIn(visit, 1, "りく", 5);
        await startLevel(visit, 1, 1);
        await check(visit, 1, at("12:00:09"), "1.2");
        await visit.goto(base + "?settings");
        await until(visit, (caption) => document.querySelector(".store-kind")?.textContent === `保存のしかた：${caption}`, store.caption);
        await until(visit, () => (document.querySelector(".store-kept")?.textContent ?? "") !== "");

        await visit.goto(base + "summary.html");
        await press(visit, "button", "この端末の記録");
        await until(visit, () => [...document.querySelectorAll(".detail .figures tr")].some((r) => r.cells[0]?.textContent === "りく"));
      } finally {
        await visit.close();
      }
    });

  // A tab killed in the middle of a write leaves the file's new bytes cut
  // short, and the journal beside the record folders naming where its old
  // content ended (and, for a replacing write, that content).
  const firstLine = fixture.indexOf("\r\n") + 2;
  const twoLines = fixture.indexOf("\r\n", firstLine) + 2;
  for (const unfinished of [
    { name: "a line added cut short", path: "records/さくら_0615_0905.REC", replaced: false, left: fixture.subarray(0, firstLine + 10), at: firstLine, old: null, kept: fixture.subarray(0, firstLine) },
    { name: "a copy file half replaced", path: "copies/さくら.dat", replaced: true, left: fixture.subarray(0, 5), at: 0, old: fixture.subarray(0, twoLines), kept: fixture.subarray(0, twoLines) },
  ])
    test(`with synchronous access handles, ${unfinished.name} by a killed tab is undone at the next start`, async () => {
      const visit = await engine.visit();
      try {
        const leave = async ([path, left, journal]) => {
          const root = await navigator.storage.getDirectory();
          const put = async (folder, name, bytes) => {
            const file = await folder.getFileHandle(name, { create: true });
            const w = await file.createWritable();
            await w.write(new Uint8Array(bytes));
            await w.close();
          };
          const [folder, name] = path.split("/");
          await put(await root.getDirectoryHandle(folder, { create: true }), name, left);
          await put(root, "unfinished-write", journal);
        };
        const [folder, name] = unfinished.path.split("/");
        const journal = Buffer.concat([
          Buffer.from(JSON.stringify({ folder, name, at: unfinished.at, replaced: unfinished.replaced }) + "\n"),
          unfinished.old ?? Buffer.alloc(0),
        ]);
        await startDrill(visit, base, { noWritableStreams: true }, null, `() => (${leave})(${JSON.stringify([unfinished.path, [...unfinished.left], [...journal]])})`);
        // Copies kept in the browser, so that the hand-in holds them.
        await visit.goto(base + "?settings");
        await press(visit, ".settings button", "ブラウザーの中にする", 1);
        await press(visit, ".settings button", "保存してミルタナを始める");
        await ready(visit);
        const { files } = await handedIn(visit);
        assert.deepEqual(files[`5年1組/${unfinished.path}`], Buffer.from(unfinished.kept));
      } finally {
        await visit.close();
      }
    });

  test("with IndexedDB, a check whose write fails takes no mark, and once the store writes again the check is written once, whole", async () => {
    const visit = await engine.visit();
    try {
      await startDrill(visit, base, { noPrivateFiles: true, failingDatabase: true, clock: true, randoms: [drawing(4, 1, 9), drawing(3, 2, 8)] }, at("13:30:00"));
      await signIn(visit, 1, "かい", 5);
      await startLevel(visit, 1, 1);
      const typeAnswer = async () => {
        await press(visit, band(1, ".keypad .button"), "けす");
        for (const key of ["1", "．", "2"]) await press(visit, band(1, ".keypad .button"), key);
      };
      await visit.run(() => localStorage.setItem("test-fail-writes", "1"));
      await typeAnswer();
      await press(visit, band(1, ".button"), "ﾁｪｯｸ");
      // A key pressed after the check is taken once the check is over.
      await press(visit, band(1, ".keypad .button"), "5");
      await until(visit, (s) => document.querySelector(s).value === "1.25", band(1, ".answer"));
      assert.equal(await visit.run((s) => document.querySelector(s).hidden, band(1, ".mark")), true);
      await visit.run(() => localStorage.removeItem("test-fail-writes"));
      await typeAnswer();
      await press(visit, band(1, ".button"), "ﾁｪｯｸ");
      await until(visit, (s) => !document.querySelector(s).hidden, band(1, ".mark"));
      const { files } = await handedIn(visit);
      assert.equal(new TextDecoder("shift_jis").decode(files["5年1組/records/かい_0615_1330.REC"]),
        "ミルタナ 'かい'\r\nレベル01,'スタート','13:30:00'\r\n'0.4 X 3 = ','1.2',○,0,0'\r\n");
    } finally {
      await visit.close();
    }
  });

  test("a browser with no store at all says so at start, and no pupil can sign in to the floppy message", async () => {
    const visit = await engine.visit();
    try {
      await startDrill(visit, base, { noPrivateFiles: true, noDatabase: true }, null).catch(() => undefined);
      await until(visit, () => document.querySelector(".no-store h1")?.textContent === "この端末のブラウザーでは学習記録を保存できません。");
      assert.equal(await visit.run(() => document.querySelectorAll(".band, dialog.message").length), 0);
    } finally {
      await visit.close();
    }
  });

  test("where no share sheet is, the hand-in downloads; the class is asked once and kept, and names the zip with the pupils", async () => {
    const visit = await engine.visit();
    try {
      await startDrill(visit, base, { clock: true }, at("10:00:00"));
      await signIn(visit, 2, "たろう", 5);
      await signIn(visit, 1, "さくら", 5);
      const handIn = async () => {
        const [download] = await Promise.all([visit.page.waitForEvent("download"), press(visit, ".viewer-hand-in")]);
        return { name: download.suggestedFilename(), files: unzipSync(new Uint8Array(await readFile(await download.path()))) };
      };
      await press(visit, "#record-viewer-button");
      // Left unanswered, the question hands in nothing.
      await press(visit, ".viewer-hand-in");
      await press(visit, ".class-question button", "やめる");
      assert.equal(await visit.run(() => document.querySelector(".class-question")), null);
      await press(visit, ".viewer-hand-in");
      await visit.run(() => {
        const box = document.querySelector(".class-question input");
        box.value = " 5年1組 ";
      });
      const [first] = await Promise.all([
        visit.page.waitForEvent("download").then(async (d) => ({ name: d.suggestedFilename(), files: unzipSync(new Uint8Array(await readFile(await d.path()))) })),
        press(visit, ".class-question button[type=submit]"),
      ]);
      assert.equal(first.name, "5年1組_さくら・たろう_20260615.zip");
      assert.deepEqual(Object.keys(first.files).sort(), ["5年1組/records/さくら_0615_1000.REC", "5年1組/records/たろう_0615_1000.REC"]);
      // Asked once: the next hand-in, and the settings, know the class.
      const second = await handIn();
      assert.equal(second.name, first.name);
      await visit.goto(base + "?settings");
      await until(visit, () => document.querySelector(".settings .class-name")?.value === "5年1組");
    } finally {
      await visit.close();
    }
  });

  // Fifteen pupils' records on the device, the class named in the settings:
  // the zip's name holds the names up to 40 characters.
  const pupils = ["こう", "あおい", "いつき", "うた", "えま", "おと", "かい", "きら", "くう", "けい", "さき", "しん", "すず", "ちはる", "たけのしん"];
  for (const sheet of [
    { name: "shares the zip", answers: ["shared"], shared: true, again: false },
    { name: "closed without a choice leaves it", answers: ["AbortError"], shared: false, again: false },
    { name: "refused for a tap too long ago shares it at one more tap", answers: ["NotAllowedError", "shared"], shared: true, again: true },
  ])
    test(`the hand-in on a device with a share sheet: the sheet ${sheet.name}`, async () => {
      const visit = await engine.visit();
      try {
        const names = pupils.map((p) => `${p}_0615_0900.REC`);
        await startDrill(visit, base, { clock: true }, at("10:00:00"), `async () => {
          const records = await (await navigator.storage.getDirectory()).getDirectoryHandle("records", { create: true });
          for (const name of ${JSON.stringify(names)}) await records.getFileHandle(name, { create: true });
        }`);
        await visit.goto(base + "?settings");
        await until(visit, () => document.querySelector(".settings .class-name") !== null);
        await visit.run(() => {
          const box = document.querySelector(".settings .class-name");
          box.value = "5年1組";
          box.dispatchEvent(new Event("input", { bubbles: true }));
        });
        await press(visit, ".settings button", "保存してミルタナを始める");
        await ready(visit);
        await visit.run((answers) => {
          window.testShared = [];
          window.testAsked = 0;
          navigator.canShare = (data) => Array.isArray(data?.files);
          navigator.share = async (data) => {
            ++window.testAsked;
            const answer = answers.shift();
            if (answer !== "shared") throw new DOMException("the sheet's answer", answer);
            window.testShared.push(data.files[0].name);
          };
        }, sheet.answers);
        let downloads = 0;
        visit.page.on("download", () => ++downloads);
        await press(visit, "#record-viewer-button");
        await press(visit, ".viewer-hand-in");
        if (sheet.again) await press(visit, ".hand-in button", "記録をわたす");
        const expected = "5年1組_あおい・いつき・うた・えま・おと・かい・きら・くう・けい・こう・さき・しん・すずほか2人_20260615.zip";
        await until(visit, (asked) => window.testAsked === asked, sheet.answers.length);
        assert.deepEqual(await visit.run(() => window.testShared), sheet.shared ? [expected] : []);
        assert.equal(await visit.run(() => document.querySelectorAll("dialog").length), 0);
        assert.equal(downloads, 0);
      } finally {
        await visit.close();
      }
    });
});
