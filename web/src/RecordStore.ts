import { mayWrite, type Settings } from "./Settings";

// The record files behind the drill's paths: drive A: is the record folder,
// B: the copy folder. The folder is one the teacher chose, or the
// browser's own storage (Origin Private File System). A file opened for
// writing collects its bytes and writes them all at its close, through the
// browser's writable stream, which replaces the file only when it closes:
// a line is in the file when the close says so, and a failure, a reload or
// a killed tab leaves the file as it was.
interface OpenFile {
  file: FileSystemFileHandle;
  replace: boolean;
  chunks: Uint8Array[];
}

const OWN_RECORDS = "records";
const OWN_COPIES = "copies";

export class RecordStore {
  private readonly open_ = new Map<number, OpenFile>();
  private next = 0;

  constructor(private readonly settings: Settings) {}

  // The folder of a drive letter, or null for one that is not there. A
  // folder of the teacher's that the browser does not let the page write
  // (the tap at start refused) is not there either, whatever it would do.
  async folder(letter: string): Promise<FileSystemDirectoryHandle | null> {
    const own = async (name: string) => (await navigator.storage.getDirectory()).getDirectoryHandle(name, { create: true });
    const chosen = async (folder: FileSystemDirectoryHandle) => ((await mayWrite(folder)) ? folder : null);
    if (letter === "A") return this.settings.recordFolder === null ? own(OWN_RECORDS) : chosen(this.settings.recordFolder);
    if (letter === "B") {
      const copy = this.settings.copyFolder;
      if (copy === null) return null;
      return copy === "device" ? own(OWN_COPIES) : chosen(copy);
    }
    return null;
  }

  // The folder and the file name of a drill path such as "A:\さくら_0615_0905.REC".
  private async locate(path: string): Promise<{ folder: FileSystemDirectoryHandle; name: string } | null> {
    const m = /^([A-Za-z]):\\(.*)$/s.exec(path);
    if (!m) return null;
    let folder = await this.folder(m[1].toUpperCase());
    if (folder === null) return null;
    const parts = m[2].split("\\");
    const name = parts.pop() ?? "";
    for (const part of parts) folder = await folder.getDirectoryHandle(part); // never made: a missing folder is a missing medium
    return { folder, name };
  }

  async open(path: string, replace: boolean): Promise<number> {
    try {
      const at = await this.locate(path);
      if (at === null || at.name === "") return -1;
      const file = await at.folder.getFileHandle(at.name, { create: true });
      const handle = this.next++;
      this.open_.set(handle, { file, replace, chunks: [] });
      return handle;
    } catch {
      return -1; // a folder gone or not permitted, a name the device refuses
    }
  }

  write(handle: number, bytes: Uint8Array): boolean {
    const f = this.open_.get(handle);
    if (!f) return false;
    f.chunks.push(bytes);
    return true;
  }

  async close(handle: number): Promise<boolean> {
    const f = this.open_.get(handle);
    if (!f) return false;
    this.open_.delete(handle);
    let stream: FileSystemWritableFileStream | null = null;
    try {
      stream = await f.file.createWritable({ keepExistingData: !f.replace });
      if (!f.replace) await stream.seek((await f.file.getFile()).size);
      await stream.write(new Blob(f.chunks as BlobPart[]));
      await stream.close();
      return true;
    } catch {
      await stream?.abort().catch(() => undefined);
      return false;
    }
  }

  async read(path: string, maxBytes: number): Promise<Uint8Array | null> {
    try {
      const at = await this.locate(path);
      if (at === null) return null;
      const file = await (await at.folder.getFileHandle(at.name)).getFile();
      return new Uint8Array(await file.slice(0, maxBytes).arrayBuffer());
    } catch {
      return null;
    }
  }

  async list(folderPath: string): Promise<string[] | null> {
    try {
      const at = await this.locate(folderPath.endsWith("\\") ? folderPath + "x" : folderPath + "\\x");
      if (at === null) return null;
      const names: string[] = [];
      for await (const [name, entry] of (at.folder as unknown as AsyncIterable<[string, FileSystemHandle]>))
        if (entry.kind === "file") names.push(name);
      return names;
    } catch {
      return null;
    }
  }

  // Every file of the record and copy folders, for the teacher's zip.
  async allFiles(): Promise<Map<string, Uint8Array>> {
    const files = new Map<string, Uint8Array>();
    for (const [letter, prefix] of [["A", "records/"], ["B", "copies/"]]) {
      const folder = await this.folder(letter).catch(() => null);
      if (folder === null) continue;
      for await (const [name, entry] of (folder as unknown as AsyncIterable<[string, FileSystemHandle]>))
        if (entry.kind === "file")
          files.set(prefix + name, new Uint8Array(await (await (entry as FileSystemFileHandle).getFile()).arrayBuffer()));
    }
    return files;
  }
}
