import { element } from "./Controls";
import { PageCaptions } from "./PageCaptions";
import type { RecordStore } from "./RecordStore";
import { saveSettings, type Settings } from "./Settings";

// 「記録を先生にわたす」: every record and copy file of this device in one
// zip, under the class's folder (5年1組/records/…, 5年1組/copies/…), so that
// any number of them merge into one class. The zip is named with the class,
// the pupils' names and the date, and goes to the share sheet where the
// device shares files (iPad, Chromebook), elsewhere to the downloads.
export async function handIn(store: RecordStore, settings: Settings, host: HTMLElement): Promise<void> {
  if (settings.className === "") {
    const name = await askClassName(host);
    if (name === null) return;
    settings.className = name;
    await saveSettings(settings);
  }
  const files = await store.allFiles().catch(() => null);
  if (files === null) {
    await tell(host, PageCaptions.handInFailed, PageCaptions.ok);
    return;
  }
  if (files.size === 0) {
    await tell(host, PageCaptions.handInNoRecords, PageCaptions.ok);
    return;
  }
  const folder = safeName(settings.className);
  const { zipSync } = await import("./Zip");
  const zipped = zipSync(Object.fromEntries([...files].map(([path, bytes]) => [`${folder}/${path}`, bytes])), { level: 6 });
  const file = new File([zipped as BlobPart], handInName(folder, [...files.keys()], new Date()), { type: "application/zip" });
  await deliver(file, host);
}

// The pupils' names from the files' names (name_MMDD_hhmm.REC, name.dat),
// each once in the order of the syllabary; a long list ends with ほかN人.
export function handInName(className: string, paths: string[], day: Date): string {
  const pupils = new Set<string>();
  for (const path of paths) {
    const file = path.slice(path.lastIndexOf("/") + 1);
    const m = /^(.*)_\d{4}_\d{4}\.rec$/i.exec(file) ?? /^(.*)\.dat$/i.exec(file);
    if (m && m[1] !== "") pupils.add(safeName(m[1]));
  }
  const names = [...pupils].sort((a, b) => a.localeCompare(b, "ja"));
  const shown: string[] = [];
  for (const name of names) {
    if (shown.length > 0 && [...shown, name].join("・").length > 40) break;
    shown.push(name);
  }
  const rest = names.length - shown.length;
  const two = (n: number) => String(n).padStart(2, "0");
  const date = `${day.getFullYear()}${two(day.getMonth() + 1)}${two(day.getDate())}`;
  return [className, shown.join("・") + (rest > 0 ? `ほか${rest}人` : ""), date].filter((p) => p !== "").join("_") + ".zip";
}

// A name as a folder or file name: what no device's file name can hold
// becomes "_".
function safeName(name: string): string {
  return name.replace(/[\\/:*?"<>|\u0000-\u001f]/g, "_").replace(/^\.+$/, "_");
}

type Sharing = Navigator & { canShare?(data: ShareData): boolean };

async function deliver(file: File, host: HTMLElement): Promise<void> {
  const nav = navigator as Sharing;
  if (typeof nav.canShare !== "function" || typeof nav.share !== "function" || !nav.canShare({ files: [file] })) {
    download(file);
    return;
  }
  for (;;) {
    try {
      await nav.share({ files: [file], title: file.name });
      return;
    } catch (e) {
      const name = (e as { name?: string }).name;
      if (name === "AbortError") return; // the sheet closed without a choice
      // The tap that asked is too long ago for the browser (the zip took
      // its time): one more tap shares the zip already made.
      if (name !== "NotAllowedError" || !(await tell(host, file.name, PageCaptions.shareAgain, PageCaptions.cancel))) {
        if (name !== "NotAllowedError") download(file);
        return;
      }
    }
  }
}

function download(file: File): void {
  const url = URL.createObjectURL(file);
  const a = element("a", "", document.body);
  a.href = url;
  a.download = file.name;
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// A small modal of the page's own: a text and one or two buttons; true for the first.
function tell(host: HTMLElement, text: string, yes: string, no?: string): Promise<boolean> {
  return new Promise((resolve) => {
    const dialog = element("dialog", "message hand-in", host);
    element("p", "message-text", dialog, text);
    const row = element("div", "message-buttons", dialog);
    const answer = (reply: boolean) => {
      dialog.close();
      dialog.remove();
      resolve(reply);
    };
    for (const [caption, reply] of no === undefined ? ([[yes, true]] as const) : ([[yes, true], [no, false]] as const)) {
      const b = element("button", "message-button", row, caption);
      b.type = "button";
      b.addEventListener("click", () => answer(reply));
    }
    dialog.addEventListener("cancel", (e) => {
      e.preventDefault();
      answer(false);
    });
    dialog.showModal();
  });
}

// The class's name, asked once on a device that has none; null when the
// question is left.
function askClassName(host: HTMLElement): Promise<string | null> {
  return new Promise((resolve) => {
    const dialog = element("dialog", "message class-question", host);
    const form = element("form", "", dialog);
    const label = element("label", "message-text", form, PageCaptions.askClassName);
    const input = element("input", "class-name", label) as HTMLInputElement;
    input.placeholder = "5年1組";
    const row = element("div", "message-buttons", form);
    const ok = element("button", "message-button", row, PageCaptions.ok) as HTMLButtonElement;
    ok.type = "submit";
    const cancel = element("button", "message-button", row, PageCaptions.cancel) as HTMLButtonElement;
    cancel.type = "button";
    const answer = (reply: string | null) => {
      dialog.close();
      dialog.remove();
      resolve(reply);
    };
    form.addEventListener("submit", (e) => {
      e.preventDefault();
      const name = input.value.trim();
      if (name !== "") answer(name);
      else input.focus();
    });
    cancel.addEventListener("click", () => answer(null));
    dialog.addEventListener("cancel", (e) => {
      e.preventDefault();
      answer(null);
    });
    dialog.showModal();
    input.focus();
  });
}
