// This device's own drill records in the browser's private file system
// (records/ and copies/ of it), followed as a folder is.
import { FolderListing } from "../FolderListing";
import type { SummaryCore } from "../SummaryCore";
import type { Look, RecordSource } from "./RecordSource";

export class PrivateStorageSource implements RecordSource {
  readonly recordsComing = 0;
  readonly followed = true;

  constructor(private readonly core: SummaryCore) {}

  async open() {
    return { kind: "private" as const, name: "" };
  }

  watchedFolder(): Promise<FileSystemDirectoryHandle | null> {
    return navigator.storage.getDirectory();
  }

  // The drill keeps its records in records/ and copies/ of the private storage.
  inSource(path: string): boolean {
    return /^(records|copies)\//.test(path);
  }

  async list(look: Look): Promise<void> {
    const listing = new FolderListing(this.core, look.take, look.unread, look.stopped);
    const root = await navigator.storage.getDirectory();
    if (look.changed) {
      await listing.changed(root, look.known, look.changed);
      return;
    }
    await Promise.all(
      ["records", "copies"].map(async (name) => {
        let folder: FileSystemDirectoryHandle;
        try {
          folder = await root.getDirectoryHandle(name);
        } catch {
          return; // the drill has written none there yet
        }
        await listing.walk(folder, name + "/", false);
      }),
    );
  }

  readAgain(paths: string[], fromListing: (paths: string[]) => Promise<void>): Promise<void> {
    return fromListing(paths);
  }
}
