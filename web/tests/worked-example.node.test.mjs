// The WebAssembly drill under node, with a page made of plain objects: the
// worked example's record file and copy file come out byte for byte as the
// shared fixture, through the same calls the page makes.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { drillCore, root } from "./drill-under-node.mjs";

// The value r that draws `value` from `count` values starting at `low`.
const drawing = (value, low, count) => (value - low + 0.5) / count;

function fakePage() {
  const files = new Map(); // drill path, upper-cased drive → bytes
  const open = new Map();
  let next = 0;
  const page = {
    time: [2026, 6, 15, 9, 0, 0],
    randoms: [],
    names: { 1: "", 2: "", 3: "" },
    setSizes: { 1: 8, 2: 8, 3: 8 },
    answers: { 1: "", 2: "", 3: "" },
    captions: {},
    messages: [],
    beeps: 0,
    timers: [],
    showPanel() {},
    showWorkControls() {},
    pupilName: (b) => page.names[b],
    chosenSetSize: (b) => page.setSizes[b],
    focusNameBox() {},
    showProblemCard(b) { page.answers[b] = ""; },
    showMark() {},
    hideMark() {},
    answerText: (b) => page.answers[b],
    setAnswerText(b, t) { page.answers[b] = t; },
    highlightAnswerBox() {},
    setEndBannerCaption(b, t) { page.captions[b] = t; },
    async showMessage(text) { page.messages.push(text); return 0; },
    beep() { page.beeps++; },
    openRecordViewer() {},
    endProgram() {},
    random: () => page.randoms.shift() ?? Math.random(),
    startTimer(id) { page.timers.push(id); },
    files: {
      async open(p, replace) {
        if (!/^[ABab]:\\/.test(p)) return -1;
        const key = p.toUpperCase();
        await Promise.resolve(); // as a real folder does, the drill waits here
        const handle = next++;
        open.set(handle, { key, replace, bytes: [] });
        return handle;
      },
      write(h, bytes) { open.get(h).bytes.push(...bytes); return true; },
      async close(h) {
        const f = open.get(h);
        open.delete(h);
        await Promise.resolve();
        const before = f.replace ? [] : (files.get(f.key) ?? []);
        files.set(f.key, [...before, ...f.bytes]);
        return true;
      },
      async read(p) {
        const f = files.get(p.toUpperCase());
        return f ? new Uint8Array(f) : null;
      },
      async list() { return [...files.keys()].filter((k) => k.startsWith("A:\\")).map((k) => k.slice(3)); },
    },
  };
  page.fileBytes = (p) => Buffer.from(files.get(p.toUpperCase()) ?? []);
  return page;
}

test("the worked example writes the fixture's bytes to the record and copy files", async () => {
  const page = fakePage();
  const drill = await drillCore(page);
  const at = (h, m, s) => { page.time = [2026, 6, 15, h, m, s]; };
  // The clock is the page's Date: the fake moves it.
  const RealDate = Date;
  globalThis.Date = class extends RealDate {
    constructor(...a) {
      if (a.length) { super(...a); return; }
      const [y, mo, d, h, mi, s] = page.time;
      super(y, mo - 1, d, h, mi, s, 0);
    }
  };
  // A mark lasts until the clock's time of day has changed twice. The fake
  // lets it take no time: the clock steps a second back and then forward
  // to where it was, so the next problem starts at the time of the check.
  const passMark = async () => {
    const [y, mo, d, h, mi, s] = page.time;
    for (let ticks = 1; page.timers.length; ++ticks) {
      page.time = [y, mo, d, h, mi, ticks % 2 === 1 ? s - 1 : s];
      await drill.timerDue(page.timers.shift());
    }
    page.time = [y, mo, d, h, mi, s];
  };
  const check = async (h, m, s, text) => {
    at(h, m, s);
    await drill.press(1, "Clear");
    for (const c of text) await (c === "." ? drill.press(1, "Point") : drill.press(1, "Digit", Number(c)));
    await drill.press(1, "Check");
    await passMark();
  };
  try {
    page.randoms.push(
      drawing(4, 1, 9), drawing(3, 2, 8), drawing(7, 1, 9), drawing(4, 2, 8), drawing(9, 1, 9), drawing(6, 2, 8),
      drawing(3, 1, 9), drawing(9, 2, 8), drawing(5, 1, 9), drawing(3, 2, 8), drawing(36, 11, 89), drawing(7, 2, 8));
    await drill.start(true); // with copies
    at(9, 5, 27);
    page.names[1] = "さくら";
    page.setSizes[1] = 5;
    await drill.press(1, "SignIn");
    at(9, 5, 40);
    await drill.press(1, "Level", 1);
    await check(9, 5, 48, "1.2");
    await check(9, 5, 59, "2.8");
    await check(9, 6, 13, "5.6");
    await check(9, 6, 20, "5.4");
    await check(9, 6, 27, "2.7");
    await check(9, 6, 33, "1.5");
    assert.equal(page.captions[1], "出題数(5) ○○○○×");
    await drill.press(1, "EndBannerMenu");
    at(9, 6, 41);
    await drill.press(1, "Level", 2);
    await check(9, 6, 53, "25.2");
    at(9, 6, 58);
    await drill.press(1, "Menu");
  } finally {
    globalThis.Date = RealDate;
  }
  const expected = await readFile(path.join(root, "tests/fixtures/worked-example.REC"));
  assert.deepEqual(page.fileBytes("A:\\さくら_0615_0905.REC"), expected);
  assert.deepEqual(page.fileBytes("B:\\さくら.dat"), expected);
  assert.equal(page.beeps, 7);
  assert.deepEqual(page.messages, []);
});
