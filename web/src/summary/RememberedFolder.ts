import { del, get, set } from "idb-keyval";

type PermissionHandle = FileSystemDirectoryHandle & {
  queryPermission(options: { mode: "read" }): Promise<PermissionState>;
  requestPermission(options: { mode: "read" }): Promise<PermissionState>;
};

// The folder the summary opened last, kept in IndexedDB: on the next visit
// one tap asks the browser's permission again and opens it.
export class RememberedFolder {
  private static readonly key = "mirutana-summary-folder";

  static load(): Promise<FileSystemDirectoryHandle | null> {
    return get<FileSystemDirectoryHandle>(RememberedFolder.key)
      .then((h) => h ?? null)
      .catch(() => null);
  }

  static save(handle: FileSystemDirectoryHandle): Promise<void> {
    return set(RememberedFolder.key, handle).catch(() => undefined);
  }

  static forget(): Promise<void> {
    return del(RememberedFolder.key).catch(() => undefined);
  }

  // Asked from a tap: the browser shows its question only then.
  static async permit(handle: FileSystemDirectoryHandle): Promise<boolean> {
    const h = handle as PermissionHandle;
    if (typeof h.queryPermission !== "function") return true;
    if ((await h.queryPermission({ mode: "read" }).catch(() => "denied")) === "granted") return true;
    return (await h.requestPermission({ mode: "read" }).catch(() => "denied")) === "granted";
  }
}
