// The drill's records in every engine Debian has, through the real page:
// the worked example's bytes, a reload in the middle of a set, and a start
// with no network; in Chromium also as Safari before 26 (no writable
// streams) and as WebKitGTK (no private file system). The bytes are read
// back through the page's own hand-in zip, from whichever store holds them.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { chromiumEngine, firefoxEngine, standInSite, webKitEngine } from "./engines.mjs";
import { root } from "./served-site.mjs";
import { at, band, check, drawing, handedIn, press, ready, signIn, startDrill, startLevel, storeKind, until, setTime, workedExampleRandoms } from "./drill-steps.mjs";

const fixture = await readFile(path.join(root, "tests/fixtures/worked-example.REC"));

const engines = [
  { start: chromiumEngine, variants: [
    { name: "", standIns: {}, store: "private" },
    { name: " without writable streams (as Safari before 26)", standIns: { noWritableStreams: true }, store: "privateSync" },
    { name: " without a private file system (as WebKitGTK)", standIns: { noPrivateFiles: true }, store: "indexedDb" },
  ] },
  { start: firefoxEngine, variants: [{ name: "", standIns: {}, store: "private" }] },
  { start: webKitEngine, variants: [{ name: "", standIns: {}, store: "indexedDb" }] },
];

for (const { start, variants } of engines) {
  describe(start.name.replace("Engine", ""), () => {
    let engine;
    let site;
    let base;
    before(async () => {
      site = await standInSite();
      engine = await start();
      base = `http://${engine.host}:${site.port}/`;
    });
    after(async () => {
      await engine?.close();
      site?.close();
    });

    for (const variant of variants) {
      test(`the worked example typed through the page is kept byte for byte, records and copies${variant.name}`, async () => {
        const visit = await engine.visit();
        try {
          await startDrill(visit, base, { ...variant.standIns, clock: true, randoms: workedExampleRandoms }, at("09:00:00"));
          assert.equal(await storeKind(visit), variant.store);
          // The teacher's settings: copies kept in the browser too.
          await visit.goto(base + "?settings");
          await press(visit, ".settings button", "ブラウザーの中にする", 1);
          await press(visit, ".settings button", "保存してミルタナを始める");
          await ready(visit);

          await setTime(visit, at("09:05:27"));
          await signIn(visit, 1, "さくら", 5);
          await setTime(visit, at("09:05:40"));
          await startLevel(visit, 1, 1);
          for (const [hms, answer] of [["09:05:48", "1.2"], ["09:05:59", "2.8"], ["09:06:13", "5.6"], ["09:06:20", "5.4"], ["09:06:27", "2.7"], ["09:06:33", "1.5"]])
            await check(visit, 1, at(hms), answer);
          await press(visit, band(1, ".banner.end .button"));
          await setTime(visit, at("09:06:41"));
          await startLevel(visit, 1, 2);
          await check(visit, 1, at("09:06:53"), "25.2");
          await setTime(visit, at("09:06:58"));
          await press(visit, band(1, ".button"), "メニュー");
          await until(visit, (s) => !document.querySelector(s).hidden, band(1, ".level-menu"));

          const handed = await handedIn(visit);
          assert.equal(handed.name, "5年1組_さくら_20260615.zip");
          assert.deepEqual(Object.keys(handed.files).sort(), ["5年1組/copies/さくら.dat", "5年1組/records/さくら_0615_0905.REC"]);
          assert.deepEqual(handed.files["5年1組/records/さくら_0615_0905.REC"], fixture);
          assert.deepEqual(handed.files["5年1組/copies/さくら.dat"], fixture);
        } finally {
          await visit.close();
        }
      });

      test(`a reload in the middle of a set keeps every line written before it, whole and once${variant.name}`, async () => {
        const visit = await engine.visit();
        try {
          await startDrill(visit, base, { ...variant.standIns, clock: true, randoms: [drawing(4, 1, 9), drawing(3, 2, 8)] }, at("12:00:00"));
          await signIn(visit, 3, "りく", 5);
          await startLevel(visit, 3, 1);
          await check(visit, 3, at("12:00:09"), "1.2");
          await visit.reload();
          await ready(visit);
          assert.equal(await visit.run((s) => document.querySelector(s).hidden, band(3, ".sign-in")), false);
          const { files } = await handedIn(visit);
          assert.deepEqual(Object.keys(files), ["5年1組/records/りく_0615_1200.REC"]);
          assert.equal(new TextDecoder("shift_jis").decode(files["5年1組/records/りく_0615_1200.REC"]),
            "ミルタナ 'りく'\r\nレベル01,'スタート','12:00:00'\r\n'0.4 X 3 = ','1.2',○,9,9'\r\n");
        } finally {
          await visit.close();
        }
      });
    }

    test("after its first visit the drill starts with no network, from its service worker", async () => {
      const visit = await engine.visit();
      try {
        await startDrill(visit, base, null, null);
        await visit.run(() => navigator.serviceWorker.ready.then(() => true));
        await visit.reload();
        await ready(visit);
        await until(visit, () => navigator.serviceWorker.controller !== null);
        site.offline(true);
        await visit.reload();
        await ready(visit);
        assert.equal(await visit.run((s) => document.querySelector(s).hidden, band(1, ".sign-in")), false);
      } finally {
        site.offline(false);
        await visit.close();
      }
    });
  });
}
