import { get, set } from "idb-keyval";

// The teacher's choices for this device, kept in the browser's IndexedDB:
// where the record files go, whether copies are made, the band layout, and
// the class whose records this device hands in.
// A folder is kept as its handle, which the browser lets the page use
// again after one tap of permission.
export interface Settings {
  recordFolder: FileSystemDirectoryHandle | null; // null: the browser's own storage
  copyFolder: FileSystemDirectoryHandle | "device" | null; // null: no copies
  bands: 1 | 3;
  className: string; // "" until the teacher names it
}

const KEY = "mirutana-settings";
const BANDS_KEY = "mirutana-bands";

export async function loadSettings(): Promise<Settings> {
  // A browser without a database throws at once, or later: no settings then.
  const saved = (await Promise.resolve()
    .then(() => get(KEY))
    .catch(() => undefined)) as Partial<Settings> | undefined;
  return {
    recordFolder: saved?.recordFolder ?? null,
    copyFolder: saved?.copyFolder ?? null,
    bands: saved?.bands === 1 ? 1 : 3,
    className: typeof saved?.className === "string" ? saved.className : "",
  };
}

export async function saveSettings(settings: Settings): Promise<void> {
  await set(KEY, settings);
  try {
    localStorage.setItem(BANDS_KEY, String(settings.bands));
  } catch {
    // storage refused: the layout follows the settings a moment later
  }
}

// The band layout as last saved, read at once: the page lays the drawing
// area out before the settings come from IndexedDB.
export function rememberedBands(): 1 | 3 {
  try {
    return localStorage.getItem(BANDS_KEY) === "1" ? 1 : 3;
  } catch {
    return 3;
  }
}

export function canChooseFolders(): boolean {
  return typeof (window as unknown as { showDirectoryPicker?: unknown }).showDirectoryPicker === "function";
}

type PermissionHandle = FileSystemDirectoryHandle & {
  queryPermission(options: { mode: "readwrite" }): Promise<PermissionState>;
  requestPermission(options: { mode: "readwrite" }): Promise<PermissionState>;
};

// Whether the browser lets the page write to a folder of the teacher's.
export async function mayWrite(folder: FileSystemDirectoryHandle): Promise<boolean> {
  const permission = (folder as PermissionHandle).queryPermission;
  if (typeof permission !== "function") return true; // a browser without the question
  return (await permission.call(folder, { mode: "readwrite" }).catch(() => "denied")) === "granted";
}

// The folders that need the teacher's (or a pupil's) tap before writing.
export async function foldersWaitingForPermission(settings: Settings): Promise<FileSystemDirectoryHandle[]> {
  const waiting: FileSystemDirectoryHandle[] = [];
  for (const folder of [settings.recordFolder, settings.copyFolder]) {
    if (folder === null || folder === "device") continue;
    if (!(await mayWrite(folder))) waiting.push(folder);
  }
  return waiting;
}

export async function askPermission(folders: FileSystemDirectoryHandle[]): Promise<void> {
  for (const folder of folders) await (folder as PermissionHandle).requestPermission({ mode: "readwrite" }).catch(() => "denied");
}
