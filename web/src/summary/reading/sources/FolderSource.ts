// A folder the teacher chose or dropped, followed: looked at again every
// few seconds, only the changed files read again.
import { FolderListing } from "../FolderListing";
import type { SummaryCore } from "../SummaryCore";
import type { Look, RecordSource } from "./RecordSource";

export class FolderSource implements RecordSource {
  readonly recordsComing = 0;
  readonly followed = true;

  constructor(
    private readonly core: SummaryCore,
    private readonly handle: FileSystemDirectoryHandle,
  ) {}

  async open() {
    return { kind: "directory" as const, name: this.handle.name };
  }

  async watchedFolder(): Promise<FileSystemDirectoryHandle | null> {
    return this.handle;
  }

  inSource(): boolean {
    return true;
  }

  async list(look: Look): Promise<void> {
    const listing = new FolderListing(this.core, look.take, look.unread, look.stopped);
    if (look.changed) await listing.changed(this.handle, look.known, look.changed);
    else await listing.walk(this.handle, "", true);
  }

  readAgain(paths: string[], fromListing: (paths: string[]) => Promise<void>): Promise<void> {
    return fromListing(paths);
  }
}
