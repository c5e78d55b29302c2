// One source of records read into the summary's core: each look lists the
// source, reads what is new or changed as it is listed, and posts the
// summary when there is something new to show; a followed source is looked
// at again every few seconds. What differs between sources is theirs
// (RecordSource); here is what every source shares.
import type { PeriodChoice, Reply } from "../Protocol";
import { FileFeeder, LOOK_PARSER, PUPIL_PARSER } from "./FileFeeder";
import { FolderChanges } from "./FolderChanges";
import { errorName, localMoment, type Listed } from "./Listing";
import type { RecordSource } from "./sources/RecordSource";
import type { SummaryCore } from "./SummaryCore";
import { SummaryPageCaptions } from "../SummaryPageCaptions";

// The pause between the end of one look at a followed source and the next.
const LOOK_MS = 3000;
// Where the browser tells what changed, a look asks only for those files;
// every file is listed anew at least this often all the same.
const LIST_ALL_MS = 60_000;
// Progress is posted at most this often.
const PROGRESS_MS = 100;

// How the reading reaches the page, and the worker's one queue of calls into the core.
export interface ReadingWorld {
  post(reply: Reply, transfer?: Transferable[]): void;
  serial(task: () => Promise<void>): Promise<void>;
}

export class Reading {
  private timer: ReturnType<typeof setTimeout> | null = null;
  private stopped = false;
  private firstLook = true;
  // What changed in a followed folder, where the browser tells it.
  private changes: FolderChanges | null = null;
  // The files of the last look, as it listed them, and how to reach each again.
  private readonly known = new Map<string, Listed>();
  private listedAllAt = 0;
  // The class of the zips without a class folder ("": their common name).
  private className = "";
  private readonly feeder: FileFeeder;

  constructor(
    private readonly core: SummaryCore,
    private readonly source: RecordSource,
    private readonly world: ReadingWorld,
  ) {
    this.feeder = new FileFeeder(core, () => this.stopped);
  }

  stop(): void {
    this.stopped = true;
    if (this.timer !== null) clearTimeout(this.timer);
    this.changes?.stop();
  }

  // The class of the zips without a class folder, named by the teacher: read again under it.
  async nameClass(name: string): Promise<void> {
    this.className = name;
    await this.look(true);
  }

  // A followed source's folder where the browser tells what changed below it.
  private async watch(): Promise<void> {
    try {
      const folder = await this.source.watchedFolder();
      if (folder) this.changes = await FolderChanges.watch(folder);
    } catch {
      this.changes = null; // looked at whole every time
    }
    if (this.stopped) this.changes?.stop();
  }

  // Opens the source in the core.
  async open(period: PeriodChoice, chooseToday: boolean): Promise<void> {
    const { kind, name } = await this.source.open();
    const [from, to] = period.kind === "range" ? [period.from, period.to] : ["", ""];
    const [day, seconds] = localMoment(Date.now());
    this.core.call("summary_open", kind, name, period.kind, from, to, chooseToday ? 1 : 0, day, seconds);
  }

  // Looks at the source: lists it, reads what is new or changed as it is
  // listed, and posts the summary when there is something new to show.
  // `always`: the teacher asked, and sees when it was looked at even when nothing changed.
  async look(always = false): Promise<void> {
    if (this.stopped) return;
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
    // Only the files the browser says changed, when it says; else all.
    const taken = this.changes?.take() ?? null;
    const changedPaths = taken === null ? null : [...taken].filter((p) => this.source.inSource(p));
    const onlyChanged =
      changedPaths !== null &&
      !this.firstLook &&
      !always &&
      performance.now() - this.listedAllAt < LIST_ALL_MS &&
      changedPaths.every((p) => this.core.call("summary_isRecord", p) === 1);
    if (!onlyChanged) {
      this.listedAllAt = performance.now();
      this.known.clear();
    }
    const [day, seconds] = localMoment(Date.now());
    this.core.call("summary_beginLook", day, seconds);
    const first = this.firstLook;
    this.firstLook = false;
    // Record files of a large choice still to come count as found from the start.
    let found = first ? this.source.recordsComing : 0;
    let done = 0;
    let changed = 0;
    let shown = 0;
    // A look of a followed source that finds nothing to read is quiet: the
    // page shows progress only before a summary.
    const progress = (force = false, all = false) => {
      if (!(always || first || changed > 0)) return;
      const t = performance.now();
      if (force || t - shown >= PROGRESS_MS) {
        shown = t;
        this.world.post({ kind: "progress", read: done, found, ...(all ? { all } : {}) });
      }
    };
    const reads = this.feeder.readAhead(LOOK_PARSER, () => {
      ++done;
      progress();
    });
    const unread = (path: string, error: string) => this.core.call("summary_unread", path, error);
    const reading = reads.run();
    // Awaited once the listing is done; a failure meanwhile waits for it.
    reading.catch(() => undefined);
    let missing = false;
    try {
      await this.source.list({
        first,
        changed: onlyChanged ? new Set(changedPaths) : null,
        known: this.known,
        className: this.className,
        // Files listed: each told to the core, the new and changed ones read.
        take: (group, counted = false) => {
          const toRead: Listed[] = [];
          for (const f of group) {
            // A path listed twice (two dropped folders of one name) is reached as first listed.
            if (!this.known.has(f.path))
              this.known.set(f.path, { path: f.path, size: f.size, lastModified: f.lastModified, reach: f.reach });
            const [fileDay, fileSeconds] = localMoment(f.lastModified);
            if (this.core.call("summary_found", f.path, f.size, f.lastModified, fileDay, fileSeconds) === 1) toRead.push(f);
          }
          if (!counted) found += group.length;
          done += group.length - toRead.length;
          changed += toRead.length;
          progress();
          reads.add(toRead.map((f) => ({ path: f.path, file: f.file ?? null, reach: f.reach })));
        },
        unread,
        stopped: () => this.stopped,
        found: (count) => {
          found += count;
          progress(true);
        },
        readOne: () => {
          ++done;
          ++changed;
          progress();
        },
      });
    } catch (e) {
      // The folder itself went, or is no longer permitted.
      if (errorName(e) === "NotFoundError") missing = true;
      else unread(".", errorName(e));
    }
    reads.end();
    if (!(await reading) || this.stopped) return;
    progress(true, true);
    if (this.core.call("summary_endLook", missing ? 1 : 0) || always) this.postSummary();
    else this.world.post({ kind: "status", ...JSON.parse(this.core.text("summary_status")) });
    if (this.source.followed) {
      // Watched once read: the browser's first watch of a folder takes it
      // seconds, which the first summary does not wait for. The look after
      // it lists everything again, so nothing changed meanwhile is missed.
      if (first) void this.watch();
      this.timer = setTimeout(() => void this.world.serial(() => this.look()), LOOK_MS);
    }
  }

  postSummary(): void {
    this.world.post({ kind: "summary", view: JSON.parse(this.core.text("summary_view")), coreBytes: this.core.memoryBytes() });
  }

  setPeriod(period: PeriodChoice): void {
    const [day, seconds] = localMoment(Date.now());
    const [from, to] = period.kind === "range" ? [period.from, period.to] : ["", ""];
    this.core.call("summary_setPeriod", period.kind, from, to, day, seconds);
    this.postSummary();
  }

  csv(): void {
    const bytes = this.core.bytes(this.core.call("summary_csv"));
    const fileName = this.core.text("summary_csvFileName");
    this.world.post({ kind: "csv", bytes: bytes.buffer, fileName }, [bytes.buffer]);
  }

  // A pupil's sets with every answer as typed, read again from their files.
  async pupil(className: string, name: string, offset: number, count: number): Promise<void> {
    if (!this.core.call("summary_pupilStart", className, name, offset, count)) {
      this.world.post({ kind: "error", message: SummaryPageCaptions.worker.noPupil(name) });
      return;
    }
    // Reached as the last look listed them.
    const fromListing = async (paths: string[]) => {
      const files = paths.map((path) => ({
        path,
        file: null,
        reach: this.known.get(path)?.reach ?? (() => Promise.reject(new DOMException("gone", "NotFoundError"))),
      }));
      await this.feeder.readAll(files, PUPIL_PARSER, () => undefined);
    };
    for (;;) {
      await this.source.readAgain(this.core.lines("summary_pupilFiles"), fromListing);
      if (!this.core.call("summary_pupilNext")) break;
    }
    this.world.post({ kind: "pupil", view: JSON.parse(this.core.text("summary_pupilView")) });
  }
}
