// One folder of record files in one of the browser's stores. Every write is
// whole or not at all: a write that resolves is in the file after a reload
// or a killed tab, and a write that fails leaves the file as it was, so the
// drill's repeated check never doubles a line.
export interface StoreFolder {
  // Makes the file where it is missing; throws for a name the store refuses.
  make(name: string): Promise<void>;
  // Adds the bytes at the end of the file, or puts them in place of its
  // content; throws when nothing was written.
  write(name: string, bytes: Uint8Array, replace: boolean): Promise<void>;
  // At most maxBytes from the start; throws when the file is not there.
  read(name: string, maxBytes: number): Promise<Uint8Array>;
  names(): Promise<string[]>;
}

// The store this device keeps records in when the teacher chose no folder.
// folder() makes the folder where it is missing.
export interface DeviceStore {
  readonly kind: DeviceStoreKind;
  folder(name: string): Promise<StoreFolder>;
}

// private: the private file system through writable streams; privateSync:
// the same through synchronous access handles in a worker; indexedDb: the
// browser's database, where there is no private file system.
export type DeviceStoreKind = "private" | "privateSync" | "indexedDb";

// The names no store can hold, whatever the rules let through.
export function refuseName(name: string): void {
  if (name === "" || name === "." || name === ".." || /[\\/\0]/.test(name)) throw new TypeError(`no file can be named ${name}`);
}

export function joined(chunks: Uint8Array[]): Uint8Array {
  const all = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
  let at = 0;
  for (const c of chunks) {
    all.set(c, at);
    at += c.length;
  }
  return all;
}
