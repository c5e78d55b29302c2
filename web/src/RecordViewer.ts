import { element, pressable } from "./Controls";
import { type Layout, letter, place } from "./Layout";
import { handIn } from "./HandIn";
import { PageCaptions } from "./PageCaptions";
import type { RecordStore } from "./RecordStore";
import type { Settings } from "./Settings";

export interface ViewerCalls {
  names(): Promise<string[] | null>;
  text(name: string): Promise<string>;
}

// The record viewer, over the whole drawing area and modal as the
// desktop's window: the list of record files, one file as text, and the
// button back, captioned from the layout table. Under the list, the web
// edition's own buttons: all the files as one zip, and the zip that hands
// them in to the teacher.
export class RecordViewer {
  constructor(
    private readonly area: HTMLElement,
    private readonly layout: Layout,
    private readonly calls: ViewerCalls,
    private readonly store: RecordStore,
    private readonly settings: Settings,
    private readonly refit: () => void,
  ) {}

  async open(): Promise<void> {
    const names = await this.calls.names();
    if (names === null) return; // a folder that cannot be read: no viewer, as on the desktop
    const L = this.layout;
    const C = L.captions;
    const viewer = place(element("div", "viewer", this.area), [0, 0, ...L.recordViewerSize]);
    this.area.classList.add("viewing");
    this.refit();
    viewer.setAttribute("role", "dialog");
    viewer.setAttribute("aria-label", C.recordViewer.text);
    letter(viewer, L, C.recordViewer.lettering);
    const text = place(element("textarea", "viewer-text", viewer), L.recordTextPlace) as HTMLTextAreaElement;
    text.readOnly = true;
    letter(text, L, L.recordTextLettering);
    const back = place(element("button", "button viewer-back", viewer, C.recordViewerBackButton.text), L.recordBackButtonPlace);
    letter(back, L, C.recordViewerBackButton.lettering);
    pressable(back, () => {
      viewer.remove();
      this.area.classList.remove("viewing");
      this.refit();
    });
    const list = place(element("select", "viewer-list", viewer), L.recordListPlace) as HTMLSelectElement;
    list.size = 2;
    for (const name of names) element("option", "", list, name).setAttribute("value", name);
    list.addEventListener("change", async () => {
      text.value = await this.calls.text(list.value);
      text.scrollTop = 0;
    });
    // The web edition's own button, under the list.
    const below = L.recordListPlace;
    const zip = place(element("button", "button viewer-zip", viewer, PageCaptions.exportZip), [below[0], below[1] + below[3] + 20, below[2], 45]);
    letter(zip, L, { ...C.recordViewer.lettering, bold: true });
    pressable(zip, () => void this.exportZip());
    const hand = place(element("button", "button viewer-hand-in", viewer, PageCaptions.handIn), [below[0], below[1] + below[3] + 75, below[2], 45]);
    letter(hand, L, { ...C.recordViewer.lettering, bold: true });
    pressable(hand, () => void handIn(this.store, this.settings, document.body));
  }

  private async exportZip(): Promise<void> {
    // The zip code is loaded only here: its tables would cost every start.
    const { zipSync } = await import("./Zip");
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
