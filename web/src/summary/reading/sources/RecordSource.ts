// Where a reading's records come from: a followed folder, this device's own
// storage, files handed over by the page, or handed-in zips. The reading
// (Reading) does the same with each; what differs is here, behind one interface.
import type { SourceKindName } from "../../../../../src/summaryweb/SummaryExports";
import type { Listed, Take, Unread } from "../Listing";

// One look at the source, as the reading runs it.
export interface Look {
  readonly first: boolean; // the source's first look
  // Only these files changed since the last look (a followed folder whose
  // browser tells), or null: every file is listed anew.
  readonly changed: Set<string> | null;
  // The files of the last look, as it listed them (for `changed`).
  readonly known: Map<string, Listed>;
  // The class named by the teacher for zips without a class folder.
  readonly className: string;
  readonly take: Take;
  readonly unread: Unread;
  readonly stopped: () => boolean;
  // For a source that reads its files itself (zips): how many it will read, and each one read.
  found(count: number): void;
  readOne(): void;
}

export interface RecordSource {
  // Readies the source; the kind and name the core opens it under.
  open(): Promise<{ kind: SourceKindName; name: string }>;
  // Record files that the page hands over after the open, found from the first look on.
  readonly recordsComing: number;
  // Looked at again every few seconds once read.
  readonly followed: boolean;
  // The folder below which the browser may tell what changed; null when none.
  watchedFolder(): Promise<FileSystemDirectoryHandle | null>;
  // Whether a path the browser says changed below that folder is the source's.
  inSource(path: string): boolean;
  // Lists the source's files into the look. Throws when the source itself
  // cannot be listed (the folder went, or is no longer permitted).
  list(look: Look): Promise<void>;
  // A pupil's files read again into the core: `fromListing` reads them as
  // the last look reached them; a source that reaches them its own way does.
  readAgain(paths: string[], fromListing: (paths: string[]) => Promise<void>): Promise<void>;
}
