// This device's own drill records where the drill keeps them in the
// browser's database: the page reads them there when the teacher opens
// them and hands them over as files (records/…, copies/…). Looked at again
// every few seconds as the private storage is, the same files each time.
import { listedOf, type Chosen } from "../Listing";
import type { SummaryCore } from "../SummaryCore";
import type { Look, RecordSource } from "./RecordSource";

export class StoredRecordsSource implements RecordSource {
  readonly recordsComing = 0;
  readonly followed = true;

  constructor(
    private readonly core: SummaryCore,
    private readonly files: Chosen,
  ) {}

  async open() {
    return { kind: "private" as const, name: "" };
  }

  async watchedFolder(): Promise<FileSystemDirectoryHandle | null> {
    return null; // the database tells no changes
  }

  inSource(): boolean {
    return true;
  }

  async list(look: Look): Promise<void> {
    look.take(listedOf(this.core, this.files, 0));
  }

  readAgain(paths: string[], fromListing: (paths: string[]) => Promise<void>): Promise<void> {
    return fromListing(paths);
  }
}
