import type { StoreFolder } from "./StoreFolder";

// A folder reached by its handle: one the teacher chose, or one of the
// private file system. A write goes through the browser's writable stream,
// which puts the new content in place only when it closes: a failure, a
// reload or a killed tab leaves the file as it was.
export class HandleFolder implements StoreFolder {
  constructor(readonly handle: FileSystemDirectoryHandle) {}

  async make(name: string): Promise<void> {
    await this.handle.getFileHandle(name, { create: true });
  }

  async write(name: string, bytes: Uint8Array, replace: boolean): Promise<void> {
    const file = await this.handle.getFileHandle(name, { create: true });
    const stream = await file.createWritable({ keepExistingData: !replace });
    try {
      if (!replace) await stream.seek((await file.getFile()).size);
      await stream.write(bytes as BlobPart);
      await stream.close();
    } catch (e) {
      await stream.abort().catch(() => undefined);
      throw e;
    }
  }

  async read(name: string, maxBytes: number): Promise<Uint8Array> {
    const file = await (await this.handle.getFileHandle(name)).getFile();
    return new Uint8Array(await file.slice(0, maxBytes).arrayBuffer());
  }

  async names(): Promise<string[]> {
    const names: string[] = [];
    for await (const [name, entry] of this.handle as unknown as AsyncIterable<[string, FileSystemHandle]>)
      if (entry.kind === "file") names.push(name);
    return names;
  }
}
