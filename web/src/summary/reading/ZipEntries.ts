// A zip's entries read from its File without holding it: the listing from
// the central directory at its end (or, where a zip was cut short and has
// lost it, from its local headers one by one, up to the cut), and an
// entry's bytes unpacked a piece at a time through fflate's streaming
// Inflate, never more than a bounded piece held at once. The names stay
// the zip's own bytes: the summary core decodes them.
import { Inflate } from "fflate";

export interface ZipEntry {
  rawName: Uint8Array;
  utf8: boolean; // general purpose bit 11
  method: number;
  crc: number; // of the unpacked bytes, checked at their end as the desktop's reader does
  packed: number;
  size: number;
  modified: number; // ms
  header: number; // where its local header begins
}

export interface ZipListing {
  entries: ZipEntry[]; // files only, in the order they lie in the zip
  cut: boolean; // the zip ends before its end: the entries are those whole before the cut
  broken: boolean; // no zip at all
}

const LOCAL = 0x04034b50;
const CENTRAL = 0x02014b50;
const END = 0x06054b50;
// Packed bytes unpacked at a time: a piece of zeros unpacks to about a
// thousand times its size, so this keeps a piece's output to some 32 MB.
const PIECE = 32 << 10;

const u16 = (b: Uint8Array, i: number) => b[i] | (b[i + 1] << 8);
const u32 = (b: Uint8Array, i: number) => (b[i] | (b[i + 1] << 8) | (b[i + 2] << 16)) + b[i + 3] * 0x1000000;

async function bytesOf(blob: Blob, from: number, to: number): Promise<Uint8Array> {
  return new Uint8Array(await blob.slice(from, to).arrayBuffer());
}

// A DOS date and time are the local day and time, as the desktop's reader takes them.
function dosTime(time: number, date: number): number {
  return new Date(1980 + (date >> 9), ((date >> 5) & 15) - 1, date & 31, time >> 11, (time >> 5) & 63, (time & 31) * 2).getTime();
}

// The extended timestamp's time of last change (UTC seconds), where the entry has one.
function modifiedOf(extra: Uint8Array, dos: number): number {
  for (let i = 0; i + 4 <= extra.length; ) {
    const id = u16(extra, i);
    const length = u16(extra, i + 2);
    if (id === 0x5455 && length >= 5 && i + 9 <= extra.length && extra[i + 4] & 1) return u32(extra, i + 5) * 1000;
    i += 4 + length;
  }
  return dos;
}

export async function listZip(blob: Blob): Promise<ZipListing> {
  const tailStart = Math.max(0, blob.size - 65557);
  const tail = await bytesOf(blob, tailStart, blob.size);
  for (let end = tail.length - 22; end >= 0; end--) {
    if (u32(tail, end) !== END) continue;
    const count = u16(tail, end + 10);
    const size = u32(tail, end + 12);
    const offset = u32(tail, end + 16);
    if (offset + size > tailStart + end) break; // a central directory that is not all there
    const listed = central(await bytesOf(blob, offset, offset + size), count);
    if (listed) return { entries: listed, cut: false, broken: false };
    break;
  }
  return scanLocal(blob);
}

function central(cd: Uint8Array, count: number): ZipEntry[] | null {
  const entries: ZipEntry[] = [];
  let i = 0;
  for (let n = 0; n < count; n++) {
    if (i + 46 > cd.length || u32(cd, i) !== CENTRAL) return null;
    const nameLength = u16(cd, i + 28);
    const extraLength = u16(cd, i + 30);
    const rawName = cd.slice(i + 46, i + 46 + nameLength);
    if (rawName.at(-1) !== 0x2f)
      entries.push({
        rawName,
        utf8: (u16(cd, i + 8) & 0x800) !== 0,
        method: u16(cd, i + 10),
        crc: u32(cd, i + 16),
        packed: u32(cd, i + 20),
        size: u32(cd, i + 24),
        modified: modifiedOf(cd.subarray(i + 46 + nameLength, i + 46 + nameLength + extraLength), dosTime(u16(cd, i + 12), u16(cd, i + 14))),
        header: u32(cd, i + 42),
      });
    i += 46 + nameLength + extraLength + u16(cd, i + 32);
  }
  return entries.sort((a, b) => a.header - b.header);
}

// The local headers from the start, each entry whole up to the cut.
async function scanLocal(blob: Blob): Promise<ZipListing> {
  const entries: ZipEntry[] = [];
  for (let at = 0; ; ) {
    const fixed = at + 30 <= blob.size ? await bytesOf(blob, at, at + 30) : null;
    if (!fixed || u32(fixed, 0) !== LOCAL) return { entries, cut: at > 0, broken: at === 0 };
    const flags = u16(fixed, 6);
    const nameLength = u16(fixed, 26);
    const extraLength = u16(fixed, 28);
    const packed = u32(fixed, 18);
    const end = at + 30 + nameLength + extraLength + packed;
    // A size told only after the data (bit 3) cannot be stepped over.
    if (flags & 8 || end > blob.size) return { entries, cut: true, broken: false };
    const named = await bytesOf(blob, at + 30, at + 30 + nameLength + extraLength);
    const rawName = named.slice(0, nameLength);
    if (rawName.at(-1) !== 0x2f)
      entries.push({
        rawName,
        utf8: (flags & 0x800) !== 0,
        method: u16(fixed, 8),
        crc: u32(fixed, 14),
        packed,
        size: u32(fixed, 22),
        modified: modifiedOf(named.subarray(nameLength), dosTime(u16(fixed, 10), u16(fixed, 12))),
        header: at,
      });
    at = end;
  }
}

// CRC-32 (the zip's), a byte at a time through a table.
const CRC_TABLE = new Int32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c;
});
function crc32(crc: number, bytes: Uint8Array): number {
  let c = ~crc;
  for (let i = 0; i < bytes.length; i++) c = CRC_TABLE[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
  return ~c >>> 0;
}

// Packed bytes of an entry, from..to, at once.
export type PackedReader = (from: number, to: number) => Uint8Array;
type SyncReader = { readAsArrayBuffer(blob: Blob): ArrayBuffer };
const SyncReaderClass = (globalThis as unknown as { FileReaderSync?: new () => SyncReader }).FileReaderSync;

// The entry's packed bytes, read a piece at a time where the browser reads
// files synchronously (a worker's FileReaderSync), else fetched whole
// (packed, so bounded by the zip's own size).
export async function packedOf(zip: Blob, entry: ZipEntry): Promise<PackedReader> {
  const fixed = await bytesOf(zip, entry.header, entry.header + 30);
  if (fixed.length < 30 || u32(fixed, 0) !== LOCAL) throw new Error("no local header");
  const start = entry.header + 30 + u16(fixed, 26) + u16(fixed, 28);
  if (SyncReaderClass) {
    const reader = new SyncReaderClass();
    return (from, to) => new Uint8Array(reader.readAsArrayBuffer(zip.slice(start + from, start + to)));
  }
  const all = await bytesOf(zip, start, start + entry.packed);
  return (from, to) => all.subarray(from, to);
}

// An entry's unpacked bytes, pulled a piece at a time: an empty array at
// the end, null when they cannot be read (damaged, an unknown method, or
// past `limit` bytes whatever the zip said its size was).
export class EntryBytes {
  private readonly queue: Uint8Array[] = [];
  private readonly inflate: Inflate | null = null;
  private at = 0;
  private produced = 0;
  private crc = 0;
  private done = false;
  private failed = false;

  constructor(
    private readonly packed: PackedReader,
    private readonly entry: ZipEntry,
    private readonly limit: number,
  ) {
    if (entry.method === 8) {
      this.inflate = new Inflate((chunk, final) => {
        this.take(chunk);
        if (final) this.done = true;
      });
    } else if (entry.method !== 0) this.failed = true;
  }

  private take(chunk: Uint8Array): void {
    this.produced += chunk.length;
    if (this.produced > this.limit) throw new RangeError("past the limit");
    this.crc = crc32(this.crc, chunk);
    if (chunk.length > 0) this.queue.push(chunk);
  }

  read(size: number): Uint8Array | null {
    while (this.queue.length === 0) {
      if (this.failed) return null;
      // Damaged bytes that unpack all the same are no record's.
      if (this.done) return this.crc === this.entry.crc ? new Uint8Array() : null;
      if (this.at >= this.entry.packed) {
        // Stored bytes end with the entry; a deflate stream that has not ended is damaged.
        if (this.inflate) this.failed = true;
        else this.done = true;
        continue;
      }
      try {
        const piece = this.packed(this.at, Math.min(this.entry.packed, this.at + PIECE));
        if (piece.length === 0) throw new RangeError("cut short");
        this.at += piece.length;
        if (this.inflate) this.inflate.push(piece, this.at >= this.entry.packed);
        else this.take(piece);
      } catch {
        this.failed = true;
      }
    }
    const head = this.queue[0];
    if (head.length <= size) {
      this.queue.shift();
      return head;
    }
    this.queue[0] = head.subarray(size);
    return head.subarray(0, size);
  }
}
