import { HandleFolder } from "./HandleFolder";
import { IndexedDbStore } from "./IndexedDbStore";
import type { DeviceStore, DeviceStoreKind, StoreFolder } from "./StoreFolder";
import { WorkerStore } from "./WorkerStore";

// The strongest store this browser offers for records kept on the device,
// chosen once at start, each tried for real before it is taken:
// 1. the private file system with writable streams (Chromium, Firefox, Safari 26);
// 2. the private file system through synchronous access handles in a
//    worker, where file handles have no writable stream (Safari before 26);
// 3. the browser's database, where there is no private file system.
// Null when the browser offers none (storage switched off).
export async function chooseDeviceStore(): Promise<DeviceStore | null> {
  const root = await privateRoot();
  if (root !== null && typeof (FileSystemFileHandle.prototype as Partial<FileSystemFileHandle>).createWritable === "function")
    return {
      kind: "private",
      folder: async (name: string): Promise<StoreFolder> => new HandleFolder(await root.getDirectoryHandle(name, { create: true })),
    };
  if (root !== null) {
    const store = await WorkerStore.start();
    if (store !== null) return store;
  }
  return IndexedDbStore.open();
}

async function privateRoot(): Promise<FileSystemDirectoryHandle | null> {
  try {
    if (typeof navigator.storage?.getDirectory !== "function") return null;
    return await navigator.storage.getDirectory();
  } catch {
    return null; // a private window that keeps no files
  }
}

// Which store the drill chose last, for the summary of this device's records.
const KIND_KEY = "mirutana-device-store";

export function rememberKind(kind: DeviceStoreKind): void {
  try {
    localStorage.setItem(KIND_KEY, kind);
  } catch {
    // not remembered: the summary looks in the private file system
  }
}

export function rememberedKind(): DeviceStoreKind | null {
  try {
    return localStorage.getItem(KIND_KEY) as DeviceStoreKind | null;
  } catch {
    return null;
  }
}

// Asks the browser not to clear the records when space runs low; whether it
// agreed is shown on the teacher's settings screen. Never waited for: some
// browsers ask the user.
export async function askToKeep(): Promise<void> {
  const storage = navigator.storage;
  if (typeof storage?.persist !== "function") return;
  if (typeof storage.persisted === "function" && (await storage.persisted().catch(() => false))) return;
  await storage.persist().catch(() => false);
}

// true, false, or null where the browser does not say.
export async function keptForSure(): Promise<boolean | null> {
  const storage = navigator.storage;
  if (typeof storage?.persisted !== "function") return null;
  return storage.persisted().catch(() => null);
}
