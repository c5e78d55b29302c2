// The summary's WebAssembly module (mirutana_summary.mjs) as the page's
// reading worker sees it: each call of SummaryExports.cpp with its
// parameters, so that tsc checks every call the worker makes. Kept beside
// the C++ it describes; web/tests/summary-exports.node.test.mjs fails when
// the two differ in a name, a parameter or a result.

// The source kinds and periods the core knows (SummarySession::sourceKind, ::periodKind).
export type SourceKindName = "directory" | "private" | "files" | "zip" | "deviceZip" | "zips";
export type PeriodKindName = "today" | "week" | "all" | "range";

declare const text: unique symbol;
// A UTF-8 text in the core's memory, valid until the next call that returns one.
export type TextPointer = number & { readonly [text]: true };

export interface SummaryExports {
  summary_open(
    kind: SourceKindName,
    name: string,
    period: PeriodKindName,
    from: string,
    to: string,
    chooseToday: number,
    day: number,
    seconds: number,
  ): void;
  summary_isRecord(path: string): number;
  summary_commonFolder(paths: string): TextPointer;
  summary_isDeviceExport(paths: string): number;
  summary_beginLook(day: number, seconds: number): void;
  summary_found(path: string, size: number, changedAt: number, day: number, seconds: number): number;
  summary_read(path: string): void;
  summary_readBytes(path: string, bytes: number, size: number): void;
  summary_zipName(name: string): TextPointer;
  summary_unread(path: string, errorName: string): void;
  summary_endLook(folderMissing: number): number;
  summary_toRead(): number;
  summary_setPeriod(period: PeriodKindName, from: string, to: string, day: number, seconds: number): void;
  summary_view(): TextPointer;
  summary_status(): TextPointer;
  summary_csv(): TextPointer;
  summary_resultLength(): number;
  summary_csvFileName(): TextPointer;
  // JSON: SummaryCaptions below.
  summary_captions(): TextPointer;
  summary_pupilStart(className: string, name: string, offset: number, count: number): number;
  summary_pupilFiles(): TextPointer;
  summary_pupilRead(path: string): void;
  summary_pupilReadBytes(path: string, bytes: number, size: number): void;
  summary_pupilUnread(path: string): void;
  summary_pupilNext(): number;
  summary_zipsBegin(className: string): void;
  summary_zipAdd(zipName: string, bytes: number, size: number): number;
  summary_zipRefuse(zipName: string, errorName: string, cut: number): void;
  summary_maxEntryBytes(): number;
  summary_zipChecks(): TextPointer;
  summary_zipCheck(check: number): void;
  summary_zipsToRead(): TextPointer;
  summary_zipRead(read: number): void;
  summary_zipsEnd(): void;
  summary_pupilView(): TextPointer;
}

// The captions the page shows as the desktop's window does (CaptionsJson.cpp,
// from figures::SummaryCaptions): the site's build writes them into the page.
export interface SummaryCaptions {
  title: string;
  rescan: string;
  exportCsv: string;
  deviceRecords: string;
  tabs: { figures: string; struggles: string; unread: string; sets: string; mistakes: string };
  classTree: { names: string; firstTryShare: string; working: string };
  pupilTable: { name: string; className: string; levelRuns: string; levelRunsTip: string; level: string };
  period: { label: string; today: string; week: string; range: string; all: string };
  // tip: "レベル%1 ・ %2：%3問", the level, the part and its problems put in
  levelChart: { title: string; firstTry: string; later: string; wrongThrice: string; axis: string; tip: string };
  progressChart: { title: string; middleHalf: string; median: string };
  unread: { file: string; line: string; text: string; wholeFile: string };
  struggleColumns: string[];
  setColumns: string[];
}

// What the module itself offers beside the calls (its link options in CMakeLists.txt).
export interface SummaryModule {
  ccall(name: keyof SummaryExports, returns: "number" | null, types: ("string" | "number")[], args: unknown[]): unknown;
  UTF8ToString(pointer: number): string;
  HEAPU8: Uint8Array;
  _malloc(size: number): number;
  _free(pointer: number): void;
  // The core asks for a file's bytes from `offset`, at most `size`: an
  // empty array at the end, null when they cannot be read.
  readChunk?: (offset: number, size: number) => Uint8Array | null;
}

export type CreateSummary = (options?: Record<string, unknown>) => Promise<SummaryModule>;
