// Zips, one or many, read as one folder (HandedInZips): listed once at the
// open, told to the core at each look, their entries streamed into it.
import { HandedInZips } from "../HandedInZips";
import type { SummaryCore } from "../SummaryCore";
import type { Look, RecordSource } from "./RecordSource";

export class ZipsSource implements RecordSource {
  readonly recordsComing = 0;
  readonly followed = false;
  private readonly zips: HandedInZips;

  constructor(
    private readonly core: SummaryCore,
    files: { path: string; file: Blob }[],
  ) {
    this.zips = new HandedInZips(core, files);
  }

  async open() {
    await this.zips.list();
    return { kind: "zips" as const, name: "" };
  }

  async watchedFolder(): Promise<FileSystemDirectoryHandle | null> {
    return null;
  }

  inSource(): boolean {
    return true;
  }

  list(look: Look): Promise<void> {
    return this.zips.look(look.className, (count) => look.found(count), () => look.readOne(), look.stopped);
  }

  async readAgain(paths: string[]): Promise<void> {
    for (const path of paths)
      await this.zips.readAgain(
        path,
        () => this.core.call("summary_pupilRead", path),
        () => this.core.call("summary_pupilUnread", path),
      );
  }
}
