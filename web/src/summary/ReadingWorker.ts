// The summary page's reading worker: lists the records of a source (a
// folder, this device's own storage, dropped files, handed-in zips), hands each file's
// bytes to the C++ summary core (mirutana_summary.mjs) a piece at a time,
// and posts what the core makes of them. Which files are records, which
// changed and are read again, their classes, every figure and every text
// come from the core; here are only the browser's ways to the bytes.
import type { CreateSummary } from "../../../src/summaryweb/SummaryExports";
import type { Reply, Request, Source } from "./Protocol";
import { Incoming } from "./reading/Incoming";
import { Reading } from "./reading/Reading";
import { ChosenFilesSource } from "./reading/sources/ChosenFilesSource";
import { FolderSource } from "./reading/sources/FolderSource";
import { PrivateStorageSource } from "./reading/sources/PrivateStorageSource";
import type { RecordSource } from "./reading/sources/RecordSource";
import { StoredRecordsSource } from "./reading/sources/StoredRecordsSource";
import { ZipsSource } from "./reading/sources/ZipsSource";
import { SummaryCore } from "./reading/SummaryCore";
import { SummaryPageCaptions } from "./SummaryPageCaptions";

declare const self: DedicatedWorkerGlobalScope;
const post = (reply: Reply, transfer?: Transferable[]) => self.postMessage(reply, transfer ?? []);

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

// Every call into the core runs one at a time, in the order asked.
let queue: Promise<unknown> = Promise.resolve();
function serial<T>(task: () => Promise<T>): Promise<T> {
  const run = queue.then(task, task);
  queue = run.catch(() => undefined);
  return run;
}

// The one place that tells the kinds of source apart.
function recordSource(summaryCore: SummaryCore, source: Source, parts: Incoming | null): RecordSource {
  switch (source.kind) {
    case "directory":
      return new FolderSource(summaryCore, source.handle);
    case "private":
      return source.files ? new StoredRecordsSource(summaryCore, source.files) : new PrivateStorageSource(summaryCore);
    case "files":
      return new ChosenFilesSource(summaryCore, source.files, source.coming ?? [], parts);
    case "zips":
      return new ZipsSource(summaryCore, source.files);
    case "zip":
      return new ZipsSource(summaryCore, [{ path: source.file.name, file: source.file }]);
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
    reading = new Reading(summaryCore, recordSource(summaryCore, request.source, parts), { post, serial });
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

self.onmessage = (event: MessageEvent<Request>) => {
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
      post({ kind: "error", message: SummaryPageCaptions.worker.failed(e instanceof Error ? e.message : String(e)) });
    }
  });
};
