import { element } from "./Controls";
import { PageCaptions } from "./PageCaptions";
import { canChooseFolders, saveSettings, type Settings } from "./Settings";
import { writtenCaptions } from "./StaticArea";
import { askToKeep, keptForSure } from "./stores/DeviceStoreChoice";
import type { DeviceStore } from "./stores/StoreFolder";
import { newVersionWaiting, takeNewVersion } from "./Update";

// The teacher's settings for this device, reached only by the address
// ending in ?settings (pupils do not come upon it): where the record files
// go, the optional copy folder, the band layout and the class's name, and
// where the browser keeps the records and whether it promised to keep them.
export function showSettingsScreen(settings: Settings, device: DeviceStore | null): void {
  document.title = "ミルタナ 設定";
  const captions = writtenCaptions();
  const screen = element("main", "settings", document.body);
  element("h1", "", screen, "ミルタナ　先生用の設定（この端末）");

  const folderName = (f: FileSystemDirectoryHandle | "device" | null, none: string) =>
    f === null ? none : f === "device" ? "この端末のブラウザーの中" : `フォルダー「${f.name}」`;

  const section = (title: string) => {
    const s = element("section", "", screen);
    element("h2", "", s, title);
    return s;
  };
  const line = (parent: HTMLElement) => element("p", "", parent);
  const action = (parent: HTMLElement, caption: string, act: () => Promise<void> | void) => {
    const b = element("button", "", parent, caption);
    b.type = "button";
    b.addEventListener("click", () => void act());
    return b;
  };
  type Picker = { showDirectoryPicker(o: { mode: "readwrite"; id: string }): Promise<FileSystemDirectoryHandle> };
  const pick = (id: string) => (window as unknown as Picker).showDirectoryPicker({ mode: "readwrite", id });

  const records = section("記録ファイルの保存先");
  const recordNow = line(records);
  const showRecord = () => (recordNow.textContent = `いま：${folderName(settings.recordFolder, "この端末のブラウザーの中")}`);
  showRecord();
  action(records, "ブラウザーの中にする", () => {
    settings.recordFolder = null;
    showRecord();
  });
  if (canChooseFolders())
    action(records, "フォルダーを選ぶ…", async () => {
      settings.recordFolder = await pick("records").catch(() => settings.recordFolder);
      showRecord();
    });
  else line(records).textContent = PageCaptions.noFolderChoice(captions.recordViewerButton);

  const copies = section("コピーの保存先（なくてもよい）");
  const copyNow = line(copies);
  const showCopy = () => (copyNow.textContent = `いま：${folderName(settings.copyFolder, "コピーしない")}`);
  showCopy();
  action(copies, "コピーしない", () => {
    settings.copyFolder = null;
    showCopy();
  });
  action(copies, "ブラウザーの中にする", () => {
    settings.copyFolder = "device";
    showCopy();
  });
  if (canChooseFolders())
    action(copies, "フォルダーを選ぶ…", async () => {
      settings.copyFolder = await pick("copies").catch(() => settings.copyFolder);
      showCopy();
    });

  // Which store this browser gave, and whether it may clear it.
  const kept = section("この端末での記録の保存");
  element("p", "store-kind", kept, `保存のしかた：${PageCaptions.storeKinds[device?.kind ?? "none"]}`);
  const keptNow = element("p", "store-kept", kept);
  const showKept = async () => {
    const sure = await keptForSure();
    keptNow.textContent = sure === null ? PageCaptions.kept.unknown : sure ? PageCaptions.kept.yes : PageCaptions.kept.no;
    keepButton.hidden = sure !== false;
  };
  const keepButton = action(kept, PageCaptions.askToKeep, async () => {
    await askToKeep();
    await showKept();
  });
  void showKept();

  const handIn = section("クラスの名前（記録を先生にわたすときのフォルダー名）");
  const classLabel = element("label", "", handIn, "クラス：");
  const className = element("input", "class-name", classLabel) as HTMLInputElement;
  className.value = settings.className;
  className.placeholder = "5年1組";
  className.addEventListener("input", () => (settings.className = className.value.trim()));

  const layout = section("画面の使い方");
  for (const [bands, caption] of [[3, "三人で一つの画面（3段）"], [1, "一人で一つの端末（1段）"]] as const) {
    const label = element("label", "", layout);
    const radio = element("input", "", label) as HTMLInputElement;
    radio.type = "radio";
    radio.name = "bands";
    radio.checked = settings.bands === bands;
    radio.addEventListener("change", () => (settings.bands = bands));
    label.append(caption);
  }

  // The teacher's summary of the records, a page of its own.
  const summary = section(captions.summaryLink);
  const open = element("a", "summary-link", summary, PageCaptions.open(captions.summaryLink));
  open.href = "summary.html";

  const done = section("");
  // A new version waits while a page of the old one is open; starting from
  // here takes it whatever is open.
  const update = line(done);
  void newVersionWaiting().then((waiting) => {
    if (waiting) update.textContent = "新しい版があります。「保存してミルタナを始める」で新しい版になります。";
  });
  action(done, "保存してミルタナを始める", async () => {
    await saveSettings(settings);
    await takeNewVersion();
    location.href = location.pathname;
  });
}
