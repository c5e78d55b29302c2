// A folder of the browser's file system listed for a look: its subfolders
// at the same time, each group of files asked for its sizes and times
// while the listing goes on; or, where the browser told what changed, the
// last look's files with only the changed ones asked for again.
import { errorName, type Listed, type Take, type Unread } from "./Listing";
import type { SummaryCore } from "./SummaryCore";

// Files whose size and time are asked for at once while a folder is listed:
// each is a round trip to the browser, and 1,024 on their way take a
// 10,000-file folder from about 3.3 s to 2.9 s where 64 did.
const LISTED_AT_ONCE = 1024;

export class FolderListing {
  constructor(
    private readonly core: SummaryCore,
    private readonly take: Take,
    private readonly unread: Unread,
    private readonly stopped: () => boolean,
  ) {}

  // Every record file below `folder`, its paths begun with `prefix`. `top`:
  // the source's own folder, which throws when it cannot be listed.
  async walk(folder: FileSystemDirectoryHandle, prefix: string, top: boolean): Promise<void> {
    const under: Promise<void>[] = [];
    let group: [string, FileSystemFileHandle][] = [];
    const ask = () => {
      if (group.length > 0) under.push(this.sizesOf(group));
      group = [];
    };
    try {
      for await (const [name, entry] of folder as unknown as AsyncIterable<[string, FileSystemHandle]>) {
        if (this.stopped()) break;
        const path = prefix + name;
        if (entry.kind === "directory") under.push(this.walk(entry as FileSystemDirectoryHandle, path + "/", false));
        else if (this.core.call("summary_isRecord", path) === 1) {
          group.push([path, entry as FileSystemFileHandle]);
          if (group.length === LISTED_AT_ONCE) ask();
        }
      }
    } catch (e) {
      if (top) {
        await Promise.allSettled(under);
        throw e;
      }
      this.unread(prefix.slice(0, -1), errorName(e));
    }
    ask();
    await Promise.all(under);
  }

  // The files of the last look (`known`), the changed ones asked for again
  // below `root`: those gone are no longer listed.
  async changed(root: FileSystemDirectoryHandle, known: Map<string, Listed>, changed: Set<string>): Promise<void> {
    const group = [...known.values()].filter((f) => !changed.has(f.path));
    for (const path of changed) known.delete(path);
    await Promise.all(
      [...changed].map(async (path) => {
        const parts = path.split("/");
        try {
          let folder = root;
          for (const part of parts.slice(0, -1)) folder = await folder.getDirectoryHandle(part);
          const handle = await folder.getFileHandle(parts.at(-1) as string);
          const file = await handle.getFile();
          group.push({ path, size: file.size, lastModified: file.lastModified, reach: () => handle.getFile(), file });
        } catch (e) {
          if (errorName(e) !== "NotFoundError" && errorName(e) !== "TypeMismatchError") this.unread(path, errorName(e));
        }
      }),
    );
    if (!this.stopped()) this.take(group);
  }

  // Each file's size and time, asked for at once.
  private async sizesOf(group: [string, FileSystemFileHandle][]): Promise<void> {
    const answers = await Promise.allSettled(group.map(([, handle]) => handle.getFile()));
    if (this.stopped()) return;
    const listed: Listed[] = [];
    answers.forEach((answer, k) => {
      const [path, handle] = group[k];
      if (answer.status === "rejected") this.unread(path, errorName(answer.reason));
      else {
        const file = answer.value;
        listed.push({ path, size: file.size, lastModified: file.lastModified, reach: () => handle.getFile(), file });
      }
    });
    this.take(listed);
  }
}
