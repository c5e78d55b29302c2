import { element } from "../Controls";
import { loadSettings } from "../Settings";
import { rememberedKind } from "../stores/DeviceStoreChoice";
import { IndexedDbStore } from "../stores/IndexedDbStore";
import { DroppedRecords } from "./DroppedRecords";
import type { Source } from "./Protocol";
import { RememberedFolder } from "./RememberedFolder";
import { SharedCaptions } from "./SharedCaptions";
import { SummaryPageCaptions } from "./SummaryPageCaptions";

export interface Opened {
  source: Source;
  name: string; // what the page's title names
  refused: string[]; // dropped files the browser would not hand over
}

type Picker = { showDirectoryPicker(o: { mode: "read"; id: string }): Promise<FileSystemDirectoryHandle> };

// The three ways a teacher opens records: a folder (chosen with the
// browser's folder picker where it has one, remembered for one-tap
// reopening; or through a folder input; or dropped), a zip, and this
// device's own drill records.
export class RecordOpener {
  readonly panel: HTMLElement;
  // Shown once records are open, when the panel lies over the summary.
  readonly close: HTMLButtonElement;
  private readonly remembered: HTMLElement;

  constructor(
    parent: HTMLElement,
    private readonly open: (opened: Opened) => void,
  ) {
    this.panel = element("section", "record-opener", parent);
    element("h2", "", this.panel, SummaryPageCaptions.opener.title);
    element("p", "", this.panel, SummaryPageCaptions.opener.help);
    this.remembered = element("div", "remembered", this.panel);
    const ways = element("div", "ways", this.panel);

    if (typeof (window as unknown as Partial<Picker>).showDirectoryPicker === "function") {
      this.button(ways, SummaryPageCaptions.opener.chooseFolder, async () => {
        const handle = await (window as unknown as Picker).showDirectoryPicker({ mode: "read", id: "summary" }).catch(() => null);
        if (!handle) return;
        await RememberedFolder.save(handle);
        this.open({ source: { kind: "directory", handle }, name: handle.name, refused: [] });
      });
    } else {
      // Safari and others: the folder's files through a file input.
      // An iPad offers files, not folders: several may be chosen at once.
      const folder = this.fileInput(ways, SummaryPageCaptions.opener.chooseFolder, "folder-input");
      folder.setAttribute("webkitdirectory", "");
      folder.multiple = true;
      folder.addEventListener("change", () => this.fromFolderInput(folder));
    }
    // A class's hand-ins: any number of zips at once.
    const zip = this.fileInput(ways, SummaryPageCaptions.opener.chooseZips, "zip-input");
    zip.accept = ".zip,application/zip";
    zip.multiple = true;
    zip.addEventListener("change", () => {
      const files = [...(zip.files ?? [])];
      if (files.length > 0)
        this.open({
          source: { kind: "zips", files: files.map((file) => ({ path: file.name, file })) },
          name: files.length === 1 ? files[0].name : SummaryPageCaptions.opener.zips(files.length),
          refused: [],
        });
      zip.value = "";
    });
    this.button(ways, SharedCaptions.deviceRecords, () => this.ownRecords());
    if (typeof (window as unknown as Partial<Picker>).showDirectoryPicker === "function") {
      // Where the picker is, the folder input still serves a teacher who
      // would rather hand over a copy than let the page follow the folder.
      const folder = this.fileInput(ways, SummaryPageCaptions.opener.readFolderFiles, "folder-input");
      folder.setAttribute("webkitdirectory", "");
      folder.addEventListener("change", () => this.fromFolderInput(folder));
    }
    element("p", "drop-hint", this.panel, SummaryPageCaptions.opener.dropHint);
    this.close = element("button", "close", this.panel, SummaryPageCaptions.opener.close);
    this.close.type = "button";
    this.close.addEventListener("click", () => (this.panel.hidden = true));
    addEventListener("keydown", (e) => {
      if (e.key === "Escape" && !this.close.hidden) this.panel.hidden = true;
    });
    void this.offerRemembered();
  }

  private button(parent: HTMLElement, caption: string, act: () => void | Promise<void>): HTMLButtonElement {
    const b = element("button", "way", parent, caption);
    b.type = "button";
    b.addEventListener("click", () => void act());
    return b;
  }

  private fileInput(parent: HTMLElement, caption: string, className: string): HTMLInputElement {
    const label = element("label", `way ${className}`, parent, caption);
    const input = element("input", "", label);
    input.type = "file";
    return input;
  }

  private fromFolderInput(input: HTMLInputElement): void {
    const source = input.files && DroppedRecords.fromFolderInput(input.files);
    if (source && input.files) this.open({ source, name: DroppedRecords.folderName(input.files), refused: [] });
    input.value = "";
  }

  private async offerRemembered(): Promise<void> {
    const handle = await RememberedFolder.load();
    this.remembered.replaceChildren();
    if (!handle) return;
    this.button(this.remembered, SummaryPageCaptions.opener.lastFolder(handle.name), async () => {
      if (await RememberedFolder.permit(handle)) this.open({ source: { kind: "directory", handle }, name: handle.name, refused: [] });
    });
  }

  // The drill's own records on this device: the folder its teacher chose
  // for them, or the store the drill chose in this browser.
  private async ownRecords(): Promise<void> {
    const settings = await loadSettings();
    const folder = settings.recordFolder;
    if (folder && (await RememberedFolder.permit(folder))) {
      this.open({ source: { kind: "directory", handle: folder }, name: folder.name, refused: [] });
      return;
    }
    this.open({ source: { kind: "private", files: await databaseFiles() }, name: SharedCaptions.deviceRecords, refused: [] });
  }

  // Folders and zips dropped anywhere on the page.
  listenForDrops(target: HTMLElement): void {
    target.addEventListener("dragover", (e) => {
      if (!e.dataTransfer?.types.includes("Files")) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = "copy";
      target.classList.add("dropping");
    });
    target.addEventListener("dragleave", (e) => {
      if (e.relatedTarget === null) target.classList.remove("dropping");
    });
    target.addEventListener("drop", async (e) => {
      target.classList.remove("dropping");
      if (!e.dataTransfer) return;
      e.preventDefault();
      const names = [...e.dataTransfer.files].map((f) => f.name);
      const dropped = await DroppedRecords.fromDrop(e.dataTransfer);
      if (!dropped) return;
      const name = dropped.source.kind === "directory" ? dropped.source.handle.name : names.length === 1 ? names[0] : SummaryPageCaptions.opener.firstAndMore(names[0]);
      if (dropped.source.kind === "directory") await RememberedFolder.save(dropped.source.handle);
      this.open({ ...dropped, name });
    });
  }
}

// The drill's records in the browser's database, where the drill keeps them
// there; undefined where it keeps them in the private file system.
async function databaseFiles(): Promise<{ path: string; file: File }[] | undefined> {
  if (rememberedKind() !== "indexedDb") return undefined;
  const store = await IndexedDbStore.open();
  if (store === null) return [];
  const files: { path: string; file: File }[] = [];
  for (const folder of ["records", "copies"])
    for (const f of await store.files(folder))
      files.push({ path: `${folder}/${f.name}`, file: new File([f.bytes as BlobPart], f.name, { lastModified: f.modified }) });
  return files;
}
