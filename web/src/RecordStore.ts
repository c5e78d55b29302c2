import { mayWrite, type Settings } from "./Settings";
import { HandleFolder } from "./stores/HandleFolder";
import { type DeviceStore, joined, type StoreFolder } from "./stores/StoreFolder";

// The record files behind the drill's paths: drive A: is the record folder,
// B: the copy folder. Each is a folder the teacher chose, or the device's
// own store (whichever the browser offers, chosen at start). A file opened
// for writing collects its bytes and hands them to the store at its close,
// which keeps them all or none: a line is in the file when the close says
// so, and a failure, a reload or a killed tab leaves the file as it was.
interface OpenFile {
  folder: StoreFolder;
  name: string;
  replace: boolean;
  chunks: Uint8Array[];
}

const OWN_RECORDS = "records";
const OWN_COPIES = "copies";

export class RecordStore {
  private readonly open_ = new Map<number, OpenFile>();
  private next = 0;

  constructor(
    private readonly settings: Settings,
    private readonly device: DeviceStore | null,
  ) {}

  // The folder of a drive letter, or null for one that is not there. A
  // folder of the teacher's that the browser does not let the page write
  // (the tap at start refused) is not there either, whatever it would do.
  async folder(letter: string): Promise<StoreFolder | null> {
    const own = async (name: string) => (this.device === null ? null : this.device.folder(name));
    const chosen = async (folder: FileSystemDirectoryHandle) => ((await mayWrite(folder)) ? new HandleFolder(folder) : null);
    if (letter === "A") return this.settings.recordFolder === null ? own(OWN_RECORDS) : chosen(this.settings.recordFolder);
    if (letter === "B") {
      const copy = this.settings.copyFolder;
      if (copy === null) return null;
      return copy === "device" ? own(OWN_COPIES) : chosen(copy);
    }
    return null;
  }

  // The folder and the file name of a drill path such as "A:\さくら_0615_0905.REC".
  // The drill's drives are folders without subfolders.
  private async locate(path: string): Promise<{ folder: StoreFolder; name: string } | null> {
    const m = /^([A-Za-z]):\\([^\\]*)$/s.exec(path);
    if (!m) return null;
    const folder = await this.folder(m[1].toUpperCase());
    return folder === null ? null : { folder, name: m[2] };
  }

  async open(path: string, replace: boolean): Promise<number> {
    try {
      const at = await this.locate(path);
      if (at === null || at.name === "") return -1;
      await at.folder.make(at.name);
      const handle = this.next++;
      this.open_.set(handle, { ...at, replace, chunks: [] });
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
    try {
      await f.folder.write(f.name, joined(f.chunks), f.replace);
      return true;
    } catch {
      return false;
    }
  }

  async read(path: string, maxBytes: number): Promise<Uint8Array | null> {
    try {
      const at = await this.locate(path);
      return at === null ? null : await at.folder.read(at.name, maxBytes);
    } catch {
      return null;
    }
  }

  async list(folderPath: string): Promise<string[] | null> {
    try {
      const at = await this.locate(folderPath.endsWith("\\") ? folderPath : folderPath + "\\");
      return at === null ? null : await at.folder.names();
    } catch {
      return null;
    }
  }

  // Every file of the record and copy folders by its path in the teacher's
  // zip: records/… and copies/….
  async allFiles(): Promise<Map<string, Uint8Array>> {
    const files = new Map<string, Uint8Array>();
    for (const [letter, prefix] of [["A", "records/"], ["B", "copies/"]]) {
      const folder = await this.folder(letter).catch(() => null);
      if (folder === null) continue;
      for (const name of await folder.names()) files.set(prefix + name, await folder.read(name, Infinity));
    }
    return files;
  }
}
