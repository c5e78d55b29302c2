// A source's files as a look lists them, and the small helpers every source shares.
import type { SummaryCore } from "./SummaryCore";

// A file of the source: how to reach its bytes again.
export type Reach = () => Promise<Blob | Uint8Array>;

export interface Listed {
  path: string;
  size: number;
  lastModified: number;
  reach: Reach;
  file?: Blob; // at hand from the listing
}

// Files handed over by the page, each with its path below what was chosen.
export type Chosen = { path: string; file: File }[];

// Listed files handed to the look a group at a time; `counted`: already
// counted as found (a large choice's files still to come).
export type Take = (group: Listed[], counted?: boolean) => void;
// A file or folder that could not be listed, by the browser's error name.
export type Unread = (path: string, error: string) => void;

export function errorName(e: unknown): string {
  return e instanceof DOMException || e instanceof Error ? e.name : "Error";
}

// The local day (days since 1970-01-01) and time of day of a moment, in the
// browser's time zone, as the core counts days.
export function localMoment(ms: number): [number, number] {
  const d = new Date(ms);
  const day = Math.round(Date.UTC(d.getFullYear(), d.getMonth(), d.getDate()) / 86400000);
  return [day, d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds()];
}

// The record files among files at hand, their paths without the first
// `strip` characters (the one folder a drop holds).
export function listedOf(core: SummaryCore, chosen: Chosen, strip: number): Listed[] {
  const listed: Listed[] = [];
  for (const { path, file } of chosen) {
    const relative = path.slice(strip);
    if (core.call("summary_isRecord", relative) !== 1) continue;
    listed.push({ path: relative, size: file.size, lastModified: file.lastModified, reach: async () => file, file });
  }
  return listed;
}
