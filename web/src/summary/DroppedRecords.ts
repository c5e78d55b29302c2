import type { Source } from "./Protocol";

type Entry = FileSystemEntry;
type Found = { path: string; file: File }[];

// A source, and the paths of dropped files the browser would not hand over
// (the page names them: they are in no summary).
export interface Dropped {
  source: Source;
  refused: string[];
}

// What a teacher dropped on the page, or chose with the folder input, as a
// source of records: a folder (followed, when the browser hands over its
// handle), zips (one or many, or a folder of them: a class's hand-ins), or
// the files of one or more folders with their paths.
export class DroppedRecords {
  // Read at once, during the drop: the browser empties the list after it.
  static fromDrop(data: DataTransfer): Promise<Dropped | null> {
    const items = [...data.items].filter((item) => item.kind === "file");
    type WithHandle = DataTransferItem & { getAsFileSystemHandle?: () => Promise<FileSystemHandle | null> };
    const handle = items.length === 1 ? (items[0] as WithHandle).getAsFileSystemHandle?.() : undefined;
    const entries = items.map((item) => item.webkitGetAsEntry()).filter((e): e is Entry => e !== null);
    const files = items.map((item) => item.getAsFile()).filter((f): f is File => f !== null);
    return (async () => {
      const h = await handle?.catch(() => null);
      if (h && h.kind === "directory") {
        // A folder of zips is the zips it holds; any other folder is followed.
        const zips: Found = [];
        await DroppedRecords.zipsIn(h as FileSystemDirectoryHandle, `${h.name}/`, zips).catch(() => undefined);
        if (zips.length > 0) return { source: { kind: "zips", files: zips }, refused: [] };
        return { source: { kind: "directory", handle: h as FileSystemDirectoryHandle }, refused: [] };
      }
      if (files.length > 0 && entries.every((e) => e.isFile) && files.every((f) => DroppedRecords.isZip(f.name)))
        return { source: { kind: "zips", files: files.map((file) => ({ path: file.name, file })) }, refused: [] };
      // Files handed over without their place (no entries): each by its name.
      if (entries.length === 0)
        return files.length === 0 ? null : { source: { kind: "files", files: files.map((file) => ({ path: file.name, file })) }, refused: [] };
      // Paths start with what was dropped: the summary core takes one
      // folder dropped as the folder opened, several as side by side.
      const found: Found = [];
      const refused: string[] = [];
      for (const entry of entries) await DroppedRecords.walk(entry, found, refused);
      return { source: DroppedRecords.sourceOf(found), refused };
    })();
  }

  static isZip(name: string): boolean {
    return /\.zip$/i.test(name);
  }

  // Files of folders: the zips among them when there are any (a folder of
  // hand-ins), else the record files.
  private static sourceOf(found: Found): Source {
    const zips = found.filter((f) => DroppedRecords.isZip(f.path));
    return zips.length > 0 ? { kind: "zips", files: zips } : { kind: "files", files: found };
  }

  private static async zipsIn(folder: FileSystemDirectoryHandle, prefix: string, zips: Found): Promise<void> {
    for await (const [name, entry] of folder as unknown as AsyncIterable<[string, FileSystemHandle]>) {
      if (entry.kind === "directory") await DroppedRecords.zipsIn(entry as FileSystemDirectoryHandle, `${prefix}${name}/`, zips);
      else if (DroppedRecords.isZip(name)) zips.push({ path: prefix + name, file: await (entry as FileSystemFileHandle).getFile() });
    }
  }

  private static async walk(entry: Entry, found: Found, refused: string[]): Promise<void> {
    const path = entry.fullPath.replace(/^\//, "");
    if (entry.isFile) {
      const file = await new Promise<File | null>((resolve) => (entry as FileSystemFileEntry).file(resolve, () => resolve(null)));
      if (file) found.push({ path, file });
      else refused.push(path);
      return;
    }
    const reader = (entry as FileSystemDirectoryEntry).createReader();
    for (;;) {
      const batch = await new Promise<Entry[] | null>((resolve) => reader.readEntries(resolve, () => resolve(null)));
      if (batch === null) refused.push(`${path}/`);
      if (batch === null || batch.length === 0) break;
      for (const child of batch) await DroppedRecords.walk(child, found, refused);
    }
  }

  // The files of a folder chosen with <input webkitdirectory>: their paths
  // start with the chosen folder's name, the folder opened.
  static fromFolderInput(list: FileList): Source | null {
    if (list.length === 0) return null;
    return DroppedRecords.sourceOf([...list].map((file) => ({ path: file.webkitRelativePath || file.name, file })));
  }

  static folderName(list: FileList): string {
    return list[0]?.webkitRelativePath.split("/")[0] ?? "";
  }
}
