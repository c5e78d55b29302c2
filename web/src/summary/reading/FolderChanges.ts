// What changed in a followed folder since the last look, as the browser
// tells it (FileSystemObserver, where the browser has one). A look then asks
// again only for the files named, and takes the others as the last look
// found them: listing a folder of ten thousand files anew every few seconds
// costs the browser a second of work and hundreds of megabytes it lets go
// only slowly. Where the browser cannot tell, or has lost track, every file
// is looked at, as without it.
interface ChangeRecord {
  type: string; // "appeared", "disappeared", "modified", "moved", "unknown", "errored"
  relativePathComponents: string[];
  relativePathMovedFrom?: string[] | null;
}
interface Observer {
  observe(handle: FileSystemHandle, options: { recursive: boolean }): Promise<void>;
  disconnect(): void;
}
type ObserverClass = new (callback: (records: ChangeRecord[]) => void) => Observer;

export class FolderChanges {
  private changed: Set<string> | null = null; // null: everything, as at the start
  private broken = false;

  private constructor(private readonly observer: Observer) {}

  // Watches `root` and everything below it; null where the browser cannot.
  static async watch(root: FileSystemDirectoryHandle): Promise<FolderChanges | null> {
    const Class = (globalThis as { FileSystemObserver?: ObserverClass }).FileSystemObserver;
    if (!Class) return null;
    let changes: FolderChanges | null = null;
    try {
      changes = new FolderChanges(new Class((records) => changes?.note(records)));
      await changes.observer.observe(root, { recursive: true });
      return changes;
    } catch {
      changes?.stop();
      return null;
    }
  }

  // The paths ("/" between parts, below the root) changed since the last
  // call; null when every file is to be looked at. Starts counting afresh.
  take(): Set<string> | null {
    const changed = this.broken ? null : this.changed;
    this.changed = new Set();
    return changed;
  }

  stop(): void {
    this.broken = true;
    this.observer.disconnect();
  }

  private note(records: ChangeRecord[]): void {
    for (const r of records) {
      // The observer stopped (the folder went, or no longer permitted):
      // from now on every look looks at everything.
      if (r.type === "errored") this.broken = true;
      // Changes were missed, or the folder itself changed.
      if (r.type === "unknown" || r.type === "errored" || r.relativePathComponents.length === 0) this.changed = null;
      if (this.changed === null) continue;
      this.changed.add(r.relativePathComponents.join("/"));
      if (r.relativePathMovedFrom) this.changed.add(r.relativePathMovedFrom.join("/"));
    }
  }
}
