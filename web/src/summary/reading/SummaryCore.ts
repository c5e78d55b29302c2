// The summary's C++ core (mirutana_summary.mjs), every call typed by its
// declaration beside the C++ (SummaryExports.d.ts): a call by a name the
// core has not, with arguments it does not take, or a number read as a text,
// does not compile.
import type { SummaryCaptions, SummaryExports, SummaryModule, TextPointer } from "../../../../src/summaryweb/SummaryExports";

export type { SummaryModule } from "../../../../src/summaryweb/SummaryExports";

type Call = keyof SummaryExports;
type Args<K extends Call> = Parameters<SummaryExports[K]>;
type Result<K extends Call> = ReturnType<SummaryExports[K]>;
// The calls that answer with a text.
type TextCall = { [K in Call]: Result<K> extends TextPointer ? K : never }[Call];

// The names ccall takes for a call's parameters and result, derived from the declaration.
type TypeName<T> = T extends string ? "string" : T extends number ? "number" : never;
type Signature<F> = F extends (...args: infer P) => infer R
  ? { args: { [I in keyof P]: TypeName<P[I]> }; returns: [R] extends [void] ? null : "number" }
  : never;

const S = "string";
const N = "number";
// Checked by tsc against SummaryExports: a parameter added there must be added here.
const SIGNATURES: { [K in Call]: Signature<SummaryExports[K]> } = {
  summary_open: { args: [S, S, S, S, S, N, N, N], returns: null },
  summary_isRecord: { args: [S], returns: N },
  summary_commonFolder: { args: [S], returns: N },
  summary_isDeviceExport: { args: [S], returns: N },
  summary_beginLook: { args: [N, N], returns: null },
  summary_found: { args: [S, N, N, N, N], returns: N },
  summary_read: { args: [S], returns: null },
  summary_readBytes: { args: [S, N, N], returns: null },
  summary_zipName: { args: [S], returns: N },
  summary_unread: { args: [S, S], returns: null },
  summary_endLook: { args: [N], returns: N },
  summary_toRead: { args: [], returns: N },
  summary_setPeriod: { args: [S, S, S, N, N], returns: null },
  summary_view: { args: [], returns: N },
  summary_status: { args: [], returns: N },
  summary_csv: { args: [], returns: N },
  summary_resultLength: { args: [], returns: N },
  summary_csvFileName: { args: [], returns: N },
  summary_captions: { args: [], returns: N },
  summary_pupilStart: { args: [S, S, N, N], returns: N },
  summary_pupilFiles: { args: [], returns: N },
  summary_pupilRead: { args: [S], returns: null },
  summary_pupilReadBytes: { args: [S, N, N], returns: null },
  summary_pupilUnread: { args: [S], returns: null },
  summary_pupilNext: { args: [], returns: N },
  summary_zipsBegin: { args: [S], returns: null },
  summary_zipAdd: { args: [S, N, N], returns: N },
  summary_zipRefuse: { args: [S, S, N], returns: null },
  summary_maxEntryBytes: { args: [], returns: N },
  summary_zipChecks: { args: [], returns: N },
  summary_zipCheck: { args: [N], returns: null },
  summary_zipsToRead: { args: [], returns: N },
  summary_zipRead: { args: [N], returns: null },
  summary_zipsEnd: { args: [], returns: null },
  summary_pupilView: { args: [], returns: N },
};

export class SummaryCore {
  constructor(readonly module: SummaryModule) {}

  call<K extends Call>(name: K, ...args: Args<K>): Result<K> {
    const signature: { args: readonly ("string" | "number")[]; returns: "number" | null } = SIGNATURES[name];
    return this.module.ccall(name, signature.returns, [...signature.args], args) as Result<K>;
  }

  // A call's text answer.
  text<K extends TextCall>(name: K, ...args: Args<K>): string {
    return this.module.UTF8ToString(this.call(name, ...args) as number);
  }

  // The captions the page shares with the desktop's window.
  captions(): SummaryCaptions {
    return JSON.parse(this.text("summary_captions")) as SummaryCaptions;
  }

  // The core's lines of a text answer, without the empty last one.
  lines<K extends TextCall>(name: K, ...args: Args<K>): string[] {
    return this.text(name, ...args)
      .split("\n")
      .filter((l) => l !== "");
  }

  // `run` with `bytes` copied into the core's memory (their place and size).
  withBytes<T>(bytes: Uint8Array, run: (pointer: number, size: number) => T): T {
    const pointer = this.module._malloc(Math.max(1, bytes.length));
    try {
      this.module.HEAPU8.set(bytes, pointer);
      return run(pointer, bytes.length);
    } finally {
      this.module._free(pointer);
    }
  }

  // `run` while the core asks `chunk` for a file's bytes a piece at a time.
  streaming(chunk: (offset: number, size: number) => Uint8Array | null, run: () => void): void {
    this.module.readChunk = chunk;
    try {
      run();
    } finally {
      this.module.readChunk = undefined;
    }
  }

  // The size of the core's memory, which grows and is never given back.
  memoryBytes(): number {
    return this.module.HEAPU8.buffer.byteLength;
  }

  // A text answer's bytes as they are (the CSV is not UTF-8).
  bytes(pointer: TextPointer): Uint8Array<ArrayBuffer> {
    const length = this.call("summary_resultLength");
    return this.module.HEAPU8.slice(pointer, pointer + length);
  }
}
