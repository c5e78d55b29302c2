// The private file system through synchronous access handles, in a worker
// of its own: the way in for browsers whose file handles have no writable
// stream (Safari before 26). Such a handle writes in place, so every write
// is noted first in a small journal beside the record folders, and undone
// at the next start where the tab was killed before it was whole.
import { refuseName } from "./StoreFolder";
import type { StoreReply, StoreRequest } from "./StoreMessages";

// Older engines answer some of these with promises: every result is awaited.
interface AccessHandle {
  getSize(): number | Promise<number>;
  read(into: Uint8Array, options: { at: number }): number | Promise<number>;
  write(from: Uint8Array, options: { at: number }): number | Promise<number>;
  truncate(size: number): void | Promise<void>;
  flush(): void | Promise<void>;
  close(): void | Promise<void>;
}
type SyncFile = FileSystemFileHandle & { createSyncAccessHandle(): Promise<AccessHandle> };

const JOURNAL = "unfinished-write";
let root: FileSystemDirectoryHandle;

async function withAccess<T>(file: FileSystemFileHandle, act: (h: AccessHandle) => Promise<T>): Promise<T> {
  const handle = await (file as SyncFile).createSyncAccessHandle();
  try {
    return await act(handle);
  } finally {
    await handle.close();
  }
}

async function readAll(h: AccessHandle, max = Infinity): Promise<Uint8Array> {
  const bytes = new Uint8Array(Math.min(await h.getSize(), max));
  let at = 0;
  while (at < bytes.length) {
    const n = await h.read(bytes.subarray(at), { at });
    if (n <= 0) break;
    at += n;
  }
  return bytes.subarray(0, at);
}

async function writeAll(h: AccessHandle, bytes: Uint8Array, at: number): Promise<void> {
  for (let done = 0; done < bytes.length; ) {
    const n = await h.write(bytes.subarray(done), { at: at + done });
    if (n <= 0) throw new Error("the file took no more bytes");
    done += n;
  }
}

// The journal: one line naming the file and where its old content ends,
// then, for a write that replaces, the old content itself.
interface Unfinished {
  folder: string;
  name: string;
  at: number;
  replaced: boolean;
}

async function note(h: AccessHandle, unfinished: Unfinished | null, old?: Uint8Array): Promise<void> {
  await h.truncate(0);
  if (unfinished) {
    const head = new TextEncoder().encode(JSON.stringify(unfinished) + "\n");
    await writeAll(h, head, 0);
    if (old) await writeAll(h, old, head.length);
  }
  await h.flush();
}

// A write the tab did not finish: the file back as it was before it.
async function undoUnfinished(): Promise<void> {
  const journal = await root.getFileHandle(JOURNAL, { create: true });
  await withAccess(journal, async (j) => {
    const bytes = await readAll(j);
    const end = bytes.indexOf(10);
    let unfinished: Unfinished | null = null;
    try {
      if (end > 0) unfinished = JSON.parse(new TextDecoder().decode(bytes.subarray(0, end))) as Unfinished;
    } catch {
      unfinished = null; // the journal itself was cut short: the file was not touched yet
    }
    if (unfinished) {
      try {
        const folder = await root.getDirectoryHandle(unfinished.folder);
        const file = await folder.getFileHandle(unfinished.name);
        await withAccess(file, async (h) => {
          if (unfinished.replaced) {
            const old = bytes.subarray(end + 1);
            await h.truncate(0);
            await writeAll(h, old, 0);
            await h.truncate(old.length);
          } else if ((await h.getSize()) > unfinished.at) await h.truncate(unfinished.at);
          await h.flush();
        });
      } catch {
        // the file is gone: nothing to undo
      }
    }
    await note(j, null);
  });
}

async function write(folderName: string, name: string, bytes: Uint8Array, replace: boolean): Promise<void> {
  refuseName(name);
  const folder = await root.getDirectoryHandle(folderName, { create: true });
  const file = await folder.getFileHandle(name, { create: true });
  const journal = await root.getFileHandle(JOURNAL, { create: true });
  await withAccess(journal, (j) =>
    withAccess(file, async (h) => {
      const size = await h.getSize();
      const old = replace ? await readAll(h) : undefined;
      await note(j, { folder: folderName, name, at: size, replaced: replace }, old);
      try {
        if (replace) await h.truncate(0);
        await writeAll(h, bytes, replace ? 0 : size);
        if (replace) await h.truncate(bytes.length);
        await h.flush();
      } catch (e) {
        // Undone at once, so that the drill's next try writes the line once.
        if (old) {
          await h.truncate(0);
          await writeAll(h, old, 0);
        }
        await h.truncate(old ? old.length : size);
        await h.flush();
        throw e;
      }
      await note(j, null);
    }),
  );
}

async function handle(request: StoreRequest): Promise<unknown> {
  switch (request.op) {
    case "start": {
      if (typeof (FileSystemFileHandle.prototype as Partial<SyncFile>).createSyncAccessHandle !== "function")
        throw new Error("no synchronous access handles");
      root = await navigator.storage.getDirectory();
      await undoUnfinished();
      return true;
    }
    case "make": {
      refuseName(request.name);
      const folder = await root.getDirectoryHandle(request.folder, { create: true });
      await folder.getFileHandle(request.name, { create: true });
      return true;
    }
    case "write":
      await write(request.folder, request.name, request.bytes, request.replace);
      return true;
    case "read": {
      const folder = await root.getDirectoryHandle(request.folder);
      return withAccess(await folder.getFileHandle(request.name), (h) => readAll(h, request.maxBytes));
    }
    case "names": {
      const folder = await root.getDirectoryHandle(request.folder, { create: true });
      const names: string[] = [];
      for await (const [name, entry] of folder as unknown as AsyncIterable<[string, FileSystemHandle]>)
        if (entry.kind === "file") names.push(name);
      return names;
    }
  }
}

// One request at a time, and, where the browser has locks, one tab at a
// time: a file has one access handle at once.
type Locks = { request(name: string, act: () => Promise<unknown>): Promise<unknown> };
const locks = (navigator as unknown as { locks?: Locks }).locks;
let queue: Promise<unknown> = Promise.resolve();
self.addEventListener("message", (event: MessageEvent<StoreRequest>) => {
  const request = event.data;
  const run = () => (locks ? locks.request("mirutana-records", () => handle(request)) : handle(request));
  queue = queue.then(run).then(
    (value) => postMessage({ id: request.id, ok: true, value } satisfies StoreReply),
    (e: unknown) => postMessage({ id: request.id, ok: false, error: String(e) } satisfies StoreReply),
  );
});
