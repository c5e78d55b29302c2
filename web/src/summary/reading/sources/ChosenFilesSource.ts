// A dropped or chosen folder (or several) handed over as files, read once.
// A drop of one folder is that folder, as when it is opened. A large
// choice comes a few hundred files at a time after the open (Incoming):
// the first look reads them as they come.
import type { Incoming } from "../Incoming";
import { listedOf, type Chosen } from "../Listing";
import type { SummaryCore } from "../SummaryCore";
import type { Look, RecordSource } from "./RecordSource";

export class ChosenFilesSource implements RecordSource {
  readonly followed = false;
  recordsComing = 0;
  // The files that have come.
  private readonly chosen: Chosen;
  // The one folder a drop holds, "" when none.
  private common = "";

  constructor(
    private readonly core: SummaryCore,
    files: Chosen,
    private readonly coming: string[],
    private readonly incoming: Incoming | null,
  ) {
    this.chosen = [...files];
  }

  async open() {
    const paths = [...this.chosen.map((f) => f.path), ...this.coming];
    this.common = this.core.text("summary_commonFolder", paths.join("\n"));
    const strip = this.strip();
    this.recordsComing = this.coming.filter((p) => this.core.call("summary_isRecord", p.slice(strip)) === 1).length;
    return { kind: "files" as const, name: this.common };
  }

  async watchedFolder(): Promise<FileSystemDirectoryHandle | null> {
    return null;
  }

  inSource(): boolean {
    return true;
  }

  async list(look: Look): Promise<void> {
    look.take(listedOf(this.core, this.chosen, this.strip()));
    // The rest of a large choice, read as it comes.
    for (let part = look.first ? await this.incoming?.next() : null; part && !look.stopped(); part = await this.incoming?.next()) {
      this.chosen.push(...part);
      look.take(listedOf(this.core, part, this.strip()), true);
    }
  }

  readAgain(paths: string[], fromListing: (paths: string[]) => Promise<void>): Promise<void> {
    return fromListing(paths);
  }

  private strip(): number {
    return this.common === "" ? 0 : this.common.length + 1;
  }
}
