// The summary page's reading worker: lists the records of a source (a
// folder, this device's own storage, dropped files, handed-in zips), hands each file's
// bytes to the C++ summary core (mirutana_summary.mjs) a piece at a time,
// and posts what the core makes of them. Which files are records, which
// changed and are read again, their classes, every figure and every text
// come from the core; here are only the browser's ways to the bytes.
import type { PeriodChoice, Reply, Request, Source } from "./Protocol";
import type { CreateSummary, SourceKindName } from "../../../src/summaryweb/SummaryExports";
import { FolderChanges } from "./reading/FolderChanges";
import { HandedInZips } from "./reading/HandedInZips";
import { ReadAhead } from "./reading/ReadAhead";
import { SummaryCore } from "./reading/SummaryCore";

// The pause between the end of one look at a followed source and the next.
const LOOK_MS = 3000;
// Where the browser tells what changed, a look asks only for those files;
// every file is listed anew at least this often all the same.
const LIST_ALL_MS = 60_000;
// Progress is posted at most this often.
const PROGRESS_MS = 100;
// Files up to this size are fetched whole, the larger ones a piece at a
// time. Small files are fetched in batches (at most 64 files and a
// megabyte each), 8 batches on their way at once: the bytes held at once
// stay a few megabytes, whatever the folder's size.
const WHOLE_BYTES = 1 << 20;
const BATCHES = { fileBytes: 64 << 10, files: 64, bytes: 1 << 20, ahead: 8 };
// Files whose size and time are asked for at once while a folder is listed:
// each is a round trip to the browser, and 1,024 on their way take a
// 10,000-file folder from about 3.3 s to 2.9 s where 64 did.
const LISTED_AT_ONCE = 1024;

// A file of the source: how to reach its bytes again.
type Reach = () => Promise<Blob | Uint8Array>;
interface Listed {
  path: string;
  size: number;
  lastModified: number;
  reach: Reach;
  file?: Blob; // at hand from the listing
}
// A file to read: its bytes at hand, if they are, and how to reach them again.
interface ToRead {
  path: string;
  file: Blob | null;
  reach: Reach;
}

// How a fetched file goes into the core: its bytes at hand (`readBytes`),
// or asked for a piece at a time (`read`); `failed` when it could not be fetched.
interface Parser {
  read(core: SummaryCore, path: string): void;
  readBytes(core: SummaryCore, path: string, pointer: number, size: number): void;
  failed(core: SummaryCore, path: string, error: string): void;
}
// The files of a look.
const LOOK_PARSER: Parser = {
  read: (core, path) => core.call("summary_read", path),
  readBytes: (core, path, pointer, size) => core.call("summary_readBytes", path, pointer, size),
  failed: (core, path, error) => core.call("summary_unread", path, error),
};
// A pupil's files read again for their sets.
const PUPIL_PARSER: Parser = {
  read: (core, path) => core.call("summary_pupilRead", path),
  readBytes: (core, path, pointer, size) => core.call("summary_pupilReadBytes", path, pointer, size),
  failed: (core, path) => core.call("summary_pupilUnread", path),
};

type SyncReader = { readAsArrayBuffer(blob: Blob): ArrayBuffer };
// A file's bytes at hand, or the File and a reader for its pieces, or why not.
type Fetched = { bytes: Uint8Array } | { blob: Blob; reader: SyncReader } | { error: string };

interface Scope {
  postMessage(message: Reply, transfer?: Transferable[]): void;
  onmessage: ((event: MessageEvent<Request>) => void) | null;
}
const scope = self as unknown as Scope;
const post = (reply: Reply, transfer?: Transferable[]) => scope.postMessage(reply, transfer);

const SyncReaderClass = (globalThis as unknown as { FileReaderSync?: new () => SyncReader }).FileReaderSync;

let core: Promise<SummaryCore> | null = null;
// Under node (the tests) the module's options come from the test: node's
// fetch cannot read the .wasm beside it by path.
const coreOptions = (globalThis as { mirutanaSummaryOptions?: Record<string, unknown> }).mirutanaSummaryOptions ?? {};
function loadCore(): Promise<SummaryCore> {
  core ??= (import(/* beside this file */ "./mirutana_summary.mjs" as string) as Promise<{ default: CreateSummary }>).then(
    async (m) => new SummaryCore(await m.default(coreOptions)),
  );
  return core;
}

// The local day (days since 1970-01-01) and time of day of a moment, in the
// browser's time zone, as the core counts days.
function localMoment(ms: number): [number, number] {
  const d = new Date(ms);
  const day = Math.round(Date.UTC(d.getFullYear(), d.getMonth(), d.getDate()) / 86400000);
  return [day, d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds()];
}

function errorName(e: unknown): string {
  return e instanceof DOMException || e instanceof Error ? e.name : "Error";
}

// Every call into the core runs one at a time, in the order asked.
let queue: Promise<unknown> = Promise.resolve();
function serial<T>(task: () => Promise<T>): Promise<T> {
  const run = queue.then(task, task);
  queue = run.catch(() => undefined);
  return run;
}

type Chosen = { path: string; file: File }[];

// The rest of a large choice of files, which the page hands over a few
// hundred at a time after the open ("more"): read as it comes.
class Incoming {
  private readonly parts: Chosen[] = [];
  private waiting: ((part: Chosen | null) => void) | null = null;
  private left: number;
  private closed = false;

  constructor(files: number) {
    this.left = files;
  }

  add(part: Chosen): void {
    this.left -= part.length;
    if (this.waiting) {
      const wake = this.waiting;
      this.waiting = null;
      wake(part);
    } else this.parts.push(part);
  }

  // Another source opened: no more comes.
  close(): void {
    this.closed = true;
    this.waiting?.(null);
    this.waiting = null;
  }

  // The next part, null when all have come.
  next(): Promise<Chosen | null> {
    const part = this.parts.shift();
    if (part) return Promise.resolve(part);
    if (this.closed || this.left <= 0) return Promise.resolve(null);
    return new Promise((resolve) => (this.waiting = resolve));
  }
}

class Reading {
  // The chosen files that have come (a "files" source).
  private readonly chosen: Chosen = [];
  private timer: ReturnType<typeof setTimeout> | null = null;
  private stopped = false;
  private firstLook = true;
  // What changed in a followed folder, where the browser tells it.
  private changes: FolderChanges | null = null;
  // The files of the last look, as it listed them, and how to reach each again.
  private readonly known = new Map<string, Listed>();
  private listedAllAt = 0;
  // Handed-in zips, and the class of those without a class folder ("": their common name).
  private zips: HandedInZips | null = null;
  private className = "";
  // The one folder a drop holds, "" when none.
  private common = "";
  // Record files among the chosen files still to come.
  private recordsComing = 0;

  constructor(
    private readonly core: SummaryCore,
    private readonly source: Source,
    private readonly incoming: Incoming | null,
  ) {
    if (source.kind === "files" || (source.kind === "private" && source.files)) this.chosen.push(...(source.files ?? []));
  }

  private isRecord(path: string): boolean {
    return this.core.call("summary_isRecord", path) === 1;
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
      if (this.source.kind === "directory") this.changes = await FolderChanges.watch(this.source.handle);
      else if (this.source.kind === "private" && !this.source.files) this.changes = await FolderChanges.watch(await navigator.storage.getDirectory());
    } catch {
      this.changes = null; // looked at whole every time
    }
    if (this.stopped) this.changes?.stop();
  }

  // The paths of this source below its watched folder: this device's
  // records are in records/ and copies/ of the private storage.
  private inSource(path: string): boolean {
    return this.source.kind !== "private" || /^(records|copies)\//.test(path);
  }

  // Opens the source in the core. A drop of one folder is that folder, as
  // when it is opened; zips are listed here and told to the core at each look.
  async open(period: PeriodChoice, chooseToday: boolean): Promise<void> {
    let name = "";
    let kind: SourceKindName = this.source.kind;
    const source = this.source;
    if (source.kind === "directory") name = source.handle.name;
    else if (source.kind === "files") {
      const paths = [...source.files.map((f) => f.path), ...(source.coming ?? [])];
      this.common = this.core.text("summary_commonFolder", paths.join("\n"));
      const strip = this.common === "" ? 0 : this.common.length + 1;
      this.recordsComing = (source.coming ?? []).filter((p) => this.isRecord(p.slice(strip))).length;
      name = this.common;
    } else if (source.kind === "zips" || source.kind === "zip") {
      this.zips = new HandedInZips(this.core, source.kind === "zip" ? [{ path: source.file.name, file: source.file }] : source.files);
      await this.zips.list();
      kind = "zips";
    }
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
    const changedPaths = taken === null ? null : [...taken].filter((p) => this.inSource(p));
    const onlyChanged =
      changedPaths !== null &&
      !this.firstLook &&
      !always &&
      performance.now() - this.listedAllAt < LIST_ALL_MS &&
      changedPaths.every((p) => this.isRecord(p));
    if (!onlyChanged) {
      this.listedAllAt = performance.now();
      this.known.clear();
    }
    const [day, seconds] = localMoment(Date.now());
    this.core.call("summary_beginLook", day, seconds);
    const first = this.firstLook;
    this.firstLook = false;
    // Record files of a large choice still to come count as found from the start.
    let found = this.incoming !== null && first ? this.recordsComing : 0;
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
        post({ kind: "progress", read: done, found, ...(all ? { all } : {}) });
      }
    };
    const reads = this.readAhead(LOOK_PARSER, () => {
      ++done;
      progress();
    });
    // Files listed: each told to the core, the new and changed ones read.
    const take = (group: Listed[], counted = false) => {
      const toRead: Listed[] = [];
      for (const f of group) {
        // A path listed twice (two dropped folders of one name) is reached as first listed.
        if (!this.known.has(f.path))
          this.known.set(f.path, { path: f.path, size: f.size, lastModified: f.lastModified, reach: f.reach });
        const [fileDay, fileSeconds] = localMoment(f.lastModified);
        const answer = this.core.call("summary_found", f.path, f.size, f.lastModified, fileDay, fileSeconds);
        if (answer === 1) toRead.push(f);
      }
      if (!counted) found += group.length;
      done += group.length - toRead.length;
      changed += toRead.length;
      progress();
      reads.add(toRead.map((f) => ({ path: f.path, file: f.file ?? null, reach: f.reach })));
    };
    const unread = (path: string, error: string) => this.core.call("summary_unread", path, error);
    const reading = reads.run();
    // Awaited once the listing is done; a failure meanwhile waits for it.
    reading.catch(() => undefined);
    let missing = false;
    try {
      if (this.zips) {
        const zips = this.zips;
        await zips.look(
          this.className,
          (count) => {
            found += count;
            progress(true);
          },
          () => {
            ++done;
            ++changed;
            progress();
          },
          () => this.stopped,
        );
      } else if (onlyChanged) await this.listChanged(new Set(changedPaths), take, unread);
      else await this.list(take, unread);
      // The rest of a large choice, read as it comes.
      for (let part = first ? await this.incoming?.next() : null; part && !this.stopped; part = await this.incoming?.next()) {
        this.chosen.push(...part);
        take(this.listChosen(part), true);
      }
    } catch (e) {
      // The folder itself went, or is no longer permitted.
      if (errorName(e) === "NotFoundError") missing = true;
      else unread(".", errorName(e));
    }
    reads.end();
    if (!(await reading) || this.stopped) return;
    progress(true, true);
    if (this.core.call("summary_endLook", missing ? 1 : 0) || always) this.postSummary();
    else post({ kind: "status", ...JSON.parse(this.core.text("summary_status")) });
    if (this.source.kind === "directory" || this.source.kind === "private") {
      // Watched once read: the browser's first watch of a folder takes it
      // seconds, which the first summary does not wait for. The look after
      // it lists everything again, so nothing changed meanwhile is missed.
      if (first) void this.watch();
      this.timer = setTimeout(() => void serial(() => this.look()), LOOK_MS);
    }
  }

  postSummary(): void {
    post({ kind: "summary", view: JSON.parse(this.core.text("summary_view")), coreBytes: this.core.memoryBytes() });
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
    post({ kind: "csv", bytes: bytes.buffer, fileName }, [bytes.buffer]);
  }

  // A pupil's sets with every answer as typed, read again from their files.
  async pupil(className: string, name: string, offset: number, count: number): Promise<void> {
    if (!this.core.call("summary_pupilStart", className, name, offset, count)) {
      post({ kind: "error", message: `${name} の記録が見つかりません` });
      return;
    }
    for (;;) {
      const paths = this.core.lines("summary_pupilFiles");
      if (this.zips) {
        for (const path of paths)
          await this.zips.readAgain(
            path,
            () => this.core.call("summary_pupilRead", path),
            () => this.core.call("summary_pupilUnread", path),
          );
      } else {
        const files = paths.map((path) => ({
          path,
          file: null,
          reach: this.known.get(path)?.reach ?? (() => Promise.reject(new DOMException("gone", "NotFoundError"))),
        }));
        await this.readAll(files, PUPIL_PARSER, () => undefined);
      }
      if (!this.core.call("summary_pupilNext")) break;
    }
    post({ kind: "pupil", view: JSON.parse(this.core.text("summary_pupilView")) });
  }

  // A file's bytes, fetched ahead of its parsing: a file of up to
  // WHOLE_BYTES whole (several on their way at once, as the browser answers
  // each after a while), a larger one as the File, to be read a piece at a
  // time. A file written to since it was listed (a pupil's line meanwhile)
  // can no longer be read through the listing's File: it is reached again,
  // and its new size shows as a change at the next look.
  private async fetch(atHand: Blob | null, reach: Reach): Promise<Fetched> {
    let blob: Blob | Uint8Array;
    try {
      blob = atHand ?? (await reach());
    } catch (e) {
      return { error: errorName(e) };
    }
    for (let again = atHand !== null; ; again = false) {
      try {
        if (blob instanceof Uint8Array) return { bytes: blob };
        if (blob.size <= WHOLE_BYTES || !SyncReaderClass) return { bytes: new Uint8Array(await blob.arrayBuffer()) };
        const reader = new SyncReaderClass();
        reader.readAsArrayBuffer(blob.slice(0, 1));
        return { blob, reader };
      } catch (e) {
        if (!again) return { error: errorName(e) };
        try {
          blob = await reach();
        } catch (e2) {
          return { error: errorName(e2) };
        }
      }
    }
  }

  // A file fetched into the core: `read` parses it; `failed` names it when
  // it could not be fetched. Bytes at hand are copied into the core's
  // memory and parsed there at once; a large file's pieces are asked for
  // one at a time.
  private parse(path: string, fetched: Fetched, parser: Parser): void {
    if ("error" in fetched) {
      parser.failed(this.core, path, fetched.error);
      return;
    }
    if ("bytes" in fetched) {
      this.core.withBytes(fetched.bytes, (pointer, size) => parser.readBytes(this.core, path, pointer, size));
      return;
    }
    this.core.streaming(
      (offset, size) =>
        offset >= fetched.blob.size
          ? new Uint8Array()
          : new Uint8Array(fetched.reader.readAsArrayBuffer(fetched.blob.slice(offset, offset + size))),
      () => parser.read(this.core, path),
    );
  }

  // Small files at hand fetched together, as one read of the browser's
  // (each read has its own cost, whatever its size); any of them failing,
  // each on its own.
  private async fetchBatch(batch: ToRead[]): Promise<Fetched[]> {
    if (batch.length > 1) {
      try {
        const all = new Uint8Array(await new Blob(batch.map((f) => f.file as Blob)).arrayBuffer());
        let at = 0;
        return batch.map((f) => {
          const bytes = all.subarray(at, at + (f.file as Blob).size);
          at += (f.file as Blob).size;
          return { bytes };
        });
      } catch {
        // read one by one below
      }
    }
    return Promise.all(batch.map((f) => this.fetch(f.file, f.reach)));
  }

  // Files read as they are added, a few batches ahead, each parsed by
  // `parser`; `each` after each one.
  private readAhead(parser: Parser, each: () => void): ReadAhead<ToRead, Fetched> {
    return new ReadAhead<ToRead, Fetched>(
      BATCHES,
      (batch) => this.fetchBatch(batch),
      (f, fetched) => {
        this.parse(f.path, fetched, parser);
        each();
      },
      () => this.stopped,
    );
  }

  // Files fetched a few batches ahead and parsed in turn; `each` after each one.
  private readAll(files: ToRead[], parser: Parser, each: () => void): Promise<boolean> {
    const reads = this.readAhead(parser, each);
    reads.add(files);
    reads.end();
    return reads.run();
  }

  // Every file of the source, with its size and time, handed to `take` a
  // group at a time as they are listed; `unread` names what cannot be listed.
  // Throws when the source itself cannot be listed.
  private async list(take: (group: Listed[]) => void, unread: (path: string, error: string) => void): Promise<void> {
    const source = this.source;
    if (source.kind === "directory") {
      await this.walk(source.handle, "", take, unread, true);
    } else if (source.kind === "private" && source.files) {
      take(this.listChosen(this.chosen));
    } else if (source.kind === "private") {
      const root = await navigator.storage.getDirectory();
      await Promise.all(
        ["records", "copies"].map(async (name) => {
          let folder: FileSystemDirectoryHandle;
          try {
            folder = await root.getDirectoryHandle(name);
          } catch {
            return; // the drill has written none there yet
          }
          await this.walk(folder, name + "/", take, unread, false);
        }),
      );
    } else if (source.kind === "files") {
      take(this.listChosen(this.chosen));
    }
  }

  // The files of the last look, the changed ones asked for again: those
  // gone are no longer listed.
  private async listChanged(
    changed: Set<string>,
    take: (group: Listed[]) => void,
    unread: (path: string, error: string) => void,
  ): Promise<void> {
    const group = [...this.known.values()].filter((f) => !changed.has(f.path));
    for (const path of changed) this.known.delete(path);
    const root = this.source.kind === "directory" ? this.source.handle : await navigator.storage.getDirectory();
    await Promise.all(
      [...changed].map(async (path) => {
        const parts = path.split("/");
        try {
          let folder = root;
          for (const part of parts.slice(0, -1)) folder = await folder.getDirectoryHandle(part);
          const handle = await folder.getFileHandle(parts.at(-1) as string);
          const file = await handle.getFile();
          group.push({ path, size: file.size, lastModified: file.lastModified, reach: () => handle.getFile(), file });
        } catch (e) {
          if (errorName(e) !== "NotFoundError" && errorName(e) !== "TypeMismatchError") unread(path, errorName(e));
        }
      }),
    );
    if (!this.stopped) take(group);
  }

  private listChosen(chosen: Chosen): Listed[] {
    const strip = this.common === "" ? 0 : this.common.length + 1;
    const listed: Listed[] = [];
    for (const { path, file } of chosen) {
      const relative = path.slice(strip);
      if (!this.isRecord(relative)) continue;
      listed.push({ path: relative, size: file.size, lastModified: file.lastModified, reach: async () => file, file });
    }
    return listed;
  }

  // A folder listed, its subfolders at the same time: each group of files
  // has its sizes and times asked for while the listing goes on.
  private async walk(
    folder: FileSystemDirectoryHandle,
    prefix: string,
    take: (group: Listed[]) => void,
    unread: (path: string, error: string) => void,
    top: boolean,
  ): Promise<void> {
    const under: Promise<void>[] = [];
    let group: [string, FileSystemFileHandle][] = [];
    const ask = () => {
      if (group.length > 0) under.push(this.sizesOf(group, take, unread));
      group = [];
    };
    try {
      for await (const [name, entry] of folder as unknown as AsyncIterable<[string, FileSystemHandle]>) {
        if (this.stopped) break;
        const path = prefix + name;
        if (entry.kind === "directory") under.push(this.walk(entry as FileSystemDirectoryHandle, path + "/", take, unread, false));
        else if (this.isRecord(path)) {
          group.push([path, entry as FileSystemFileHandle]);
          if (group.length === LISTED_AT_ONCE) ask();
        }
      }
    } catch (e) {
      if (top) {
        await Promise.allSettled(under);
        throw e;
      }
      unread(prefix.slice(0, -1), errorName(e));
    }
    ask();
    await Promise.all(under);
  }

  // Each file's size and time, asked for at once.
  private async sizesOf(
    group: [string, FileSystemFileHandle][],
    take: (group: Listed[]) => void,
    unread: (path: string, error: string) => void,
  ): Promise<void> {
    const answers = await Promise.allSettled(group.map(([, handle]) => handle.getFile()));
    if (this.stopped) return;
    const listed: Listed[] = [];
    answers.forEach((answer, k) => {
      const [path, handle] = group[k];
      if (answer.status === "rejected") unread(path, errorName(answer.reason));
      else {
        const file = answer.value;
        listed.push({ path, size: file.size, lastModified: file.lastModified, reach: () => handle.getFile(), file });
      }
    });
    take(listed);
  }
}


let reading: Reading | null = null;
// The rest of the choice of files opened last, as it comes.
let incoming: Incoming | null = null;
// Opens asked for so far: an open that a later one overtook is not read.
let opens = 0;

async function handle(request: Request, parts: Incoming | null, open: number): Promise<void> {
  if (request.kind === "open") {
    reading?.stop();
    const summaryCore = await loadCore();
    if (open !== opens) return;
    reading = new Reading(summaryCore, request.source, parts);
    await reading.open(request.period, request.chooseToday ?? false);
    await reading.look();
    return;
  }
  if (reading === null) return;
  switch (request.kind) {
    case "period":
      return reading.setPeriod(request.period);
    case "rescan":
      return reading.look(true);
    case "pupil":
      return reading.pupil(request.className, request.name, request.offset, request.count);
    case "csv":
      return reading.csv();
    case "className":
      return reading.nameClass(request.name);
  }
}

scope.onmessage = (event) => {
  const request = event.data;
  // The rest of a choice of files goes to the reading that waits for it, at once.
  if (request.kind === "more") {
    incoming?.add(request.files);
    return;
  }
  if (request.kind === "open") {
    // What is read now is no longer wanted: stopped at once, not after it.
    reading?.stop();
    incoming?.close();
    const coming = request.source.kind === "files" ? (request.source.coming?.length ?? 0) : 0;
    incoming = coming > 0 ? new Incoming(coming) : null;
    ++opens;
  }
  const parts = incoming;
  const open = opens;
  void serial(async () => {
    try {
      await handle(request, parts, open);
    } catch (e) {
      post({ kind: "error", message: `読めませんでした: ${e instanceof Error ? e.message : String(e)}` });
    }
  });
};
