import { type DeviceStore, joined, refuseName, type StoreFolder } from "./StoreFolder";

// The records in the browser's database, where there is no private file
// system (WebKitGTK in its default settings, some private windows). A file
// is a row of its own (name, size) and its writes are rows in order; each
// write is one transaction, which the database keeps whole or not at all.
const DATABASE = "mirutana-records";
const FILES = "files";
const PARTS = "parts";

interface FileRow {
  folder: string;
  name: string;
  size: number;
  parts: number; // the number the next part takes
  modified: number;
}

function done<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function committed(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onerror = () => reject(tx.error);
    tx.onabort = () => reject(tx.error ?? new Error("the write was given up"));
  });
}

export class IndexedDbStore implements DeviceStore {
  readonly kind = "indexedDb";

  private constructor(private readonly db: IDBDatabase) {}

  // Null where the browser gives the page no database.
  static async open(): Promise<IndexedDbStore | null> {
    try {
      if (typeof indexedDB === "undefined") return null;
      const request = indexedDB.open(DATABASE, 1);
      request.onupgradeneeded = () => {
        request.result.createObjectStore(FILES, { keyPath: ["folder", "name"] });
        request.result.createObjectStore(PARTS);
      };
      return new IndexedDbStore(await done(request));
    } catch {
      return null;
    }
  }

  private tx(mode: IDBTransactionMode): IDBTransaction {
    // Written through to the disk before it says so, where the browser can be asked.
    return this.db.transaction([FILES, PARTS], mode, { durability: "strict" } as IDBTransactionOptions);
  }

  private static parts(folder: string, name: string): IDBKeyRange {
    return IDBKeyRange.bound([folder, name, 0], [folder, name, Infinity]);
  }

  async folder(folder: string): Promise<StoreFolder> {
    const fresh = (name: string): FileRow => ({ folder, name, size: 0, parts: 0, modified: Date.now() });
    return {
      make: async (name) => {
        refuseName(name);
        const tx = this.tx("readwrite");
        const files = tx.objectStore(FILES);
        const row = await done(files.get([folder, name]));
        if (!row) files.put(fresh(name));
        await committed(tx);
      },
      write: async (name, bytes, replace) => {
        refuseName(name);
        const tx = this.tx("readwrite");
        const files = tx.objectStore(FILES);
        const parts = tx.objectStore(PARTS);
        const row = ((await done(files.get([folder, name]))) as FileRow | undefined) ?? fresh(name);
        if (replace) {
          parts.delete(IndexedDbStore.parts(folder, name));
          row.size = 0;
        }
        parts.put(bytes, [folder, name, row.parts]);
        files.put({ ...row, size: row.size + bytes.length, parts: row.parts + 1, modified: Date.now() });
        await committed(tx);
      },
      read: async (name, maxBytes) => {
        const tx = this.tx("readonly");
        const row = await done(tx.objectStore(FILES).get([folder, name]));
        if (!row) throw new DOMException(`${name} is not there`, "NotFoundError");
        const parts = (await done(tx.objectStore(PARTS).getAll(IndexedDbStore.parts(folder, name)))) as Uint8Array[];
        const all = joined(parts);
        return all.length > maxBytes ? all.slice(0, maxBytes) : all;
      },
      names: async () => {
        const tx = this.tx("readonly");
        const rows = (await done(tx.objectStore(FILES).getAll(IDBKeyRange.bound([folder], [folder, []])))) as FileRow[];
        return rows.map((r) => r.name);
      },
    };
  }

  // Every file of a folder with its time, for the summary of this device.
  async files(folder: string): Promise<{ name: string; bytes: Uint8Array; modified: number }[]> {
    const f = await this.folder(folder);
    const tx = this.tx("readonly");
    const rows = (await done(tx.objectStore(FILES).getAll(IDBKeyRange.bound([folder], [folder, []])))) as FileRow[];
    return Promise.all(rows.map(async (r) => ({ name: r.name, bytes: await f.read(r.name, Infinity), modified: r.modified })));
  }
}
