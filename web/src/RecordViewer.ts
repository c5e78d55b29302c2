import { zipSync } from "fflate";
import { element, pressable } from "./Controls";
import { font, GOTHIC, PGOTHIC, place } from "./Layout";
import type { RecordStore } from "./RecordStore";

export interface ViewerCalls {
  names(): Promise<string[] | null>;
  text(name: string): Promise<string>;
}

// The record viewer "記録を見る", over the whole drawing area and modal as
// the desktop's window: the list of record files, one file as text, and
// "もどる". With the files in the browser's own storage, the teacher can
// take all of them out as one zip file.
export class RecordViewer {
  constructor(
    private readonly area: HTMLElement,
    private readonly calls: ViewerCalls,
    private readonly store: RecordStore,
  ) {}

  async open(): Promise<void> {
    const names = await this.calls.names();
    if (names === null) return; // a folder that cannot be read: no viewer, as on the desktop
    const viewer = element("div", "viewer", this.area);
    viewer.setAttribute("role", "dialog");
    viewer.setAttribute("aria-label", "記録を見る");
    font(viewer, PGOTHIC, 12, false);
    const text = place(element("textarea", "viewer-text", viewer), [4, 4, 709, 725]) as HTMLTextAreaElement;
    text.readOnly = true;
    font(text, GOTHIC, 14.25, false);
    const back = place(element("button", "button viewer-back", viewer, "もどる"), [752, 4, 245, 65]);
    font(back, GOTHIC, 24, false);
    pressable(back, () => viewer.remove());
    const list = place(element("select", "viewer-list", viewer), [752, 76, 245, 374]) as HTMLSelectElement;
    list.size = 2;
    for (const name of names) element("option", "", list, name).setAttribute("value", name);
    list.addEventListener("change", async () => {
      text.value = await this.calls.text(list.value);
      text.scrollTop = 0;
    });
    const zip = place(element("button", "button viewer-zip", viewer, "すべての記録をzipで保存"), [752, 470, 245, 45]);
    font(zip, PGOTHIC, 12, true);
    pressable(zip, () => void this.exportZip());
  }

  private async exportZip(): Promise<void> {
    const files = await this.store.allFiles();
    const zipped = zipSync(Object.fromEntries(files), { level: 6 });
    const url = URL.createObjectURL(new Blob([zipped as BlobPart], { type: "application/zip" }));
    const a = element("a", "", document.body);
    const d = new Date();
    const two = (n: number) => String(n).padStart(2, "0");
    a.href = url;
    a.download = `mirutana-${d.getFullYear()}${two(d.getMonth() + 1)}${two(d.getDate())}.zip`;
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }
}
