// A source's files fetched and parsed into the core: a file of up to
// WHOLE_BYTES whole (several on their way at once, as the browser answers
// each after a while), a larger one as the File, to be read a piece at a
// time. Small files at hand are fetched together in batches, a few batches
// ahead of the parsing.
import { errorName, type Reach } from "./Listing";
import { ReadAhead } from "./ReadAhead";
import type { SummaryCore } from "./SummaryCore";

// Files up to this size are fetched whole, the larger ones a piece at a
// time. Small files are fetched in batches (at most 64 files and a
// megabyte each), 8 batches on their way at once: the bytes held at once
// stay a few megabytes, whatever the folder's size.
const WHOLE_BYTES = 1 << 20;
const BATCHES = { fileBytes: 64 << 10, files: 64, bytes: 1 << 20, ahead: 8 };

// A file to read: its bytes at hand, if they are, and how to reach them again.
export interface ToRead {
  path: string;
  file: Blob | null;
  reach: Reach;
}

// How a fetched file goes into the core: its bytes at hand (`readBytes`),
// or asked for a piece at a time (`read`); `failed` when it could not be fetched.
export interface Parser {
  read(core: SummaryCore, path: string): void;
  readBytes(core: SummaryCore, path: string, pointer: number, size: number): void;
  failed(core: SummaryCore, path: string, error: string): void;
}
// The files of a look.
export const LOOK_PARSER: Parser = {
  read: (core, path) => core.call("summary_read", path),
  readBytes: (core, path, pointer, size) => core.call("summary_readBytes", path, pointer, size),
  failed: (core, path, error) => core.call("summary_unread", path, error),
};
// A pupil's files read again for their sets.
export const PUPIL_PARSER: Parser = {
  read: (core, path) => core.call("summary_pupilRead", path),
  readBytes: (core, path, pointer, size) => core.call("summary_pupilReadBytes", path, pointer, size),
  failed: (core, path) => core.call("summary_pupilUnread", path),
};

type SyncReader = { readAsArrayBuffer(blob: Blob): ArrayBuffer };
// A file's bytes at hand, or the File and a reader for its pieces, or why not.
type Fetched = { bytes: Uint8Array } | { blob: Blob; reader: SyncReader } | { error: string };

const SyncReaderClass = (globalThis as unknown as { FileReaderSync?: new () => SyncReader }).FileReaderSync;

export class FileFeeder {
  constructor(
    private readonly core: SummaryCore,
    private readonly stopped: () => boolean,
  ) {}

  // Files read as they are added, a few batches ahead, each parsed by
  // `parser`; `each` after each one.
  readAhead(parser: Parser, each: () => void): ReadAhead<ToRead, Fetched> {
    return new ReadAhead<ToRead, Fetched>(
      BATCHES,
      (batch) => this.fetchBatch(batch),
      (f, fetched) => {
        this.parse(f.path, fetched, parser);
        each();
      },
      this.stopped,
    );
  }

  // Files fetched a few batches ahead and parsed in turn; `each` after each one.
  readAll(files: ToRead[], parser: Parser, each: () => void): Promise<boolean> {
    const reads = this.readAhead(parser, each);
    reads.add(files);
    reads.end();
    return reads.run();
  }

  // A file's bytes, fetched ahead of its parsing. A file written to since
  // it was listed (a pupil's line meanwhile) can no longer be read through
  // the listing's File: it is reached again, and its new size shows as a
  // change at the next look.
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

  // A file fetched into the core: bytes at hand are copied into the core's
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
}
