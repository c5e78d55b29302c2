// Handed-in zips, read as one folder of records: each zip listed from its
// File (ZipEntries), the listing handed to the summary core, which decides
// each entry's class and which versions of a file handed in more than once
// are read (HandInBatch); then the entries it asks for streamed into it a
// piece at a time, one entry at a time.
import { localMoment } from "./Listing";
import type { SummaryCore } from "./SummaryCore";
import { EntryBytes, listZip, packedOf, type ZipListing } from "./ZipEntries";

interface Listed {
  name: string;
  file: Blob;
  listing: ZipListing | null;
}

// A listing as the core reads it: per entry the name's length and bytes,
// its UTF-8 mark, size, time and that time's local day and second.
function pack(listing: ZipListing): Uint8Array {
  const size = listing.entries.reduce((n, e) => n + 4 + e.rawName.length + 1 + 8 + 8 + 4 + 4, 0);
  const bytes = new Uint8Array(size);
  const view = new DataView(bytes.buffer);
  let at = 0;
  for (const e of listing.entries) {
    view.setUint32(at, e.rawName.length, true);
    bytes.set(e.rawName, at + 4);
    at += 4 + e.rawName.length;
    view.setUint8(at, e.utf8 ? 1 : 0);
    view.setFloat64(at + 1, e.size, true);
    view.setFloat64(at + 9, e.modified, true);
    const [day, seconds] = localMoment(e.modified);
    view.setInt32(at + 17, day, true);
    view.setInt32(at + 21, seconds, true);
    at += 25;
  }
  return bytes;
}

export class HandedInZips {
  private readonly zips: Listed[];
  // The batch's zips (in the core's numbering) → this list's.
  private byNumber: number[] = [];
  // Each path read → its zip and entry, for a pupil's sets read again.
  private readonly reach = new Map<string, { zip: number; entry: number }>();
  private readonly limit: number;

  constructor(
    private readonly core: SummaryCore,
    files: { path: string; file: Blob }[],
  ) {
    this.zips = files.map((f) => ({ name: f.path, file: f.file, listing: null }));
    this.limit = core.call("summary_maxEntryBytes");
  }

  // The core's lines "zip\tentry\tpath".
  private lines(name: "summary_zipChecks" | "summary_zipsToRead"): { zip: number; entry: number; path: string }[] {
    return this.core.lines(name).map((l) => {
      const [zip, entry, ...path] = l.split("\t");
      return { zip: this.byNumber[Number(zip)], entry: Number(entry), path: path.join("\t") };
    });
  }

  // Every zip listed once: a listing is a few hundred bytes a file.
  async list(): Promise<void> {
    await Promise.all(
      this.zips.map(async (z) => {
        z.listing = await listZip(z.file).catch(() => null);
      }),
    );
  }

  // A look: the batch told to the core, the versions hashed, the entries
  // read; `found` once the number to read is known, `each` after each one.
  async look(className: string, found: (count: number) => void, each: () => void, stopped: () => boolean): Promise<void> {
    this.core.call("summary_zipsBegin", className);
    this.byNumber = [];
    this.zips.forEach((z, i) => {
      if (!z.listing || z.listing.broken) {
        this.core.call("summary_zipRefuse", z.name, "ZipError", 0);
        this.byNumber.push(i);
        return;
      }
      this.core.withBytes(pack(z.listing), (pointer, size) => this.core.call("summary_zipAdd", z.name, pointer, size));
      this.byNumber.push(i);
      if (z.listing.cut) this.core.call("summary_zipRefuse", z.name, "ZipCut", 1);
    });
    const checks = this.lines("summary_zipChecks");
    for (const [k, { zip, entry }] of checks.entries()) {
      if (stopped()) return;
      await this.stream(zip, entry, () => this.core.call("summary_zipCheck", k));
    }
    const reads = this.lines("summary_zipsToRead");
    found(reads.length);
    for (const [k, { zip, entry, path }] of reads.entries()) {
      if (stopped()) return;
      this.reach.set(path, { zip, entry });
      await this.stream(zip, entry, () => this.core.call("summary_zipRead", k));
      each();
    }
    this.core.call("summary_zipsEnd");
  }

  // A pupil's file read again from its zip, through `read` (its path), or named unread.
  async readAgain(path: string, read: () => void, unread: () => void): Promise<void> {
    const at = this.reach.get(path);
    if (!at) return unread();
    await this.stream(at.zip, at.entry, read);
  }

  // An entry's bytes handed to the core while `run` parses them.
  private async stream(zip: number, entry: number, run: () => void): Promise<void> {
    const z = this.zips[zip];
    const e = z.listing?.entries[entry];
    let bytes: EntryBytes | null = null;
    if (e) {
      try {
        bytes = new EntryBytes(await packedOf(z.file, e), e, this.limit);
      } catch {
        bytes = null;
      }
    }
    this.core.streaming((_offset, size) => (bytes ? bytes.read(size) : null), run);
  }
}
