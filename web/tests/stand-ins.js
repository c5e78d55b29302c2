// Stand-ins put into the drill's page before its own script, by the engine
// tests' server, in every engine alike (WebDriver has no way to run a
// script before the page's). What they stand in for is read from
// localStorage "test-stand-ins", so that it holds across a reload:
// - clock: the time of day is localStorage "test-time" (ms), and timers wait
//   until the test runs them with testClock.runFor, as the drill's clock
//   is a fake in the C++ tests;
// - randoms: the random source's next values;
// - noWritableStreams: file handles without createWritable (Safari before 26);
// - noPrivateFiles: no private file system (WebKitGTK);
// - noDatabase: no IndexedDB (with noPrivateFiles: storage switched off);
// - failingDatabase: IndexedDB refuses every write while localStorage
//   "test-fail-writes" is set (a full disk).
(() => {
  let given = null;
  try {
    given = JSON.parse(localStorage.getItem("test-stand-ins") || "null");
  } catch {
    given = null;
  }
  if (!given) return;
  if (given.noWritableStreams && typeof FileSystemFileHandle === "function") delete FileSystemFileHandle.prototype.createWritable;
  if (given.noPrivateFiles && typeof StorageManager === "function") delete StorageManager.prototype.getDirectory;
  if (given.noDatabase) Object.defineProperty(globalThis, "indexedDB", { value: undefined });
  if (given.failingDatabase) {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (localStorage.getItem("test-fail-writes")) throw new DOMException("the disk is full", "QuotaExceededError");
      return put.apply(this, args);
    };
  }
  if (given.randoms) {
    const own = Math.random;
    const left = given.randoms.slice();
    Math.random = () => (left.length ? left.shift() : own());
  }
  if (!given.clock) return;
  const RealDate = Date;
  const realTimeout = setTimeout;
  const now = () => Number(localStorage.getItem("test-time"));
  const setNow = (ms) => localStorage.setItem("test-time", String(ms));
  class StandInDate extends RealDate {
    constructor(...args) {
      if (args.length === 0) super(now());
      else super(...args);
    }
    static now() {
      return now();
    }
  }
  globalThis.Date = StandInDate;
  // Timers keep their own count of time, as a monotonic clock: setting the
  // time of day moves no timer.
  const timers = new Map();
  let next = 1;
  let ticks = 0;
  globalThis.setTimeout = (act, ms = 0, ...args) => {
    const id = next++;
    timers.set(id, { due: ticks + Math.max(0, Number(ms) || 0), act: () => act(...args) });
    return id;
  };
  globalThis.clearTimeout = (id) => timers.delete(id);
  globalThis.testClock = {
    pending: () => timers.size,
    set: setNow,
    // Moves both clocks on, running each timer at its time and letting the
    // page's work that follows it settle.
    async runFor(ms) {
      const end = ticks + ms;
      for (;;) {
        const due = [...timers].filter(([, t]) => t.due <= end).sort((a, b) => a[1].due - b[1].due)[0];
        if (!due) break;
        timers.delete(due[0]);
        setNow(now() + (due[1].due - ticks));
        ticks = due[1].due;
        due[1].act();
        await new Promise((resolve) => realTimeout(resolve, 0));
      }
      setNow(now() + (end - ticks));
      ticks = end;
    },
  };
})();
