import { Beep } from "./Beep";
import { element } from "./Controls";
import { showClosingScreen, showMessage } from "./Dialogs";
import { DrillPage, type Press } from "./DrillPage";
import { Gate } from "./Gate";
import type { Layout } from "./Layout";
import { RecordStore } from "./RecordStore";
import { RecordViewer } from "./RecordViewer";
import { askPermission, foldersWaitingForPermission, loadSettings } from "./Settings";
import { showSettingsScreen } from "./SettingsScreen";

interface DrillModule {
  ccall(name: string, returns: string | null, types: string[], args: unknown[], options?: { async: boolean }): unknown;
  UTF8ToString(pointer: number): string;
  _free(pointer: number): void;
}
type CreateDrill = (options: Record<string, unknown>) => Promise<DrillModule>;

// Scales the drawing area uniformly to the largest size that fits the
// window, and centres it; text and artwork are drawn at the device's pixels.
function fit(area: HTMLElement): void {
  const w = area.offsetWidth;
  const h = area.offsetHeight;
  const scale = Math.min(innerWidth / w, innerHeight / h);
  area.style.transform = `translate(${(innerWidth - w * scale) / 2}px, ${(innerHeight - h * scale) / 2}px) scale(${scale})`;
}

// One tap to let the page write to the teacher's folders again, as browsers
// ask after a restart.
function askForFolders(folders: FileSystemDirectoryHandle[]): Promise<void> {
  return new Promise((resolve) => {
    const screen = element("main", "permission", document.body);
    element("p", "", screen, "記録フォルダーを使えるようにします。");
    const tap = element("button", "", screen, `「${folders.map((f) => f.name).join("」「")}」を使う`);
    tap.type = "button";
    tap.addEventListener("click", async () => {
      await askPermission(folders);
      screen.remove();
      resolve();
    });
  });
}

async function start(): Promise<void> {
  // The drill's WebAssembly loads while the settings are read.
  const drillLoading = import(/* the emscripten module, beside this file */ "./mirutana_drill.mjs" as string) as Promise<{
    default: CreateDrill;
  }>;
  const settings = await loadSettings();
  performance.mark("mirutana-settings-read");
  const params = new URLSearchParams(location.search);
  if (params.has("settings")) return showSettingsScreen(settings);
  const bandsParam = params.get("bands");
  const bands = bandsParam === "1" ? 1 : bandsParam === "3" ? 3 : settings.bands;

  const waiting = await foldersWaitingForPermission(settings);
  if (waiting.length) await askForFolders(waiting);

  const store = new RecordStore(settings);
  const beep = new Beep("beep.wav");
  const gate = new Gate();
  let page: DrillPage;
  let viewer: RecordViewer;
  let module: DrillModule;
  const call = (name: string, ...args: number[]) =>
    gate.run(() => module.ccall(name, null, args.map(() => "number"), args, { async: true }) as Promise<void>);
  const takeText = (pointer: number): string | null => {
    if (!pointer) return null;
    const text = module.UTF8ToString(pointer);
    module._free(pointer);
    return text;
  };
  const host = element("div", "host", document.body);

  const pageCalls = {
    showPanel: (b: number, p: number, shown: boolean) => page.showPanel(b, p, shown),
    showWorkControls: (b: number, shown: boolean) => page.showWorkControls(b, shown),
    pupilName: (b: number) => page.pupilName(b),
    chosenSetSize: (b: number) => page.chosenSetSize(b),
    focusNameBox: (b: number) => page.focusNameBox(b),
    showProblemCard: (b: number, s: string, p: string, q: string) => page.showProblemCard(b, s, p, q),
    showMark: (b: number, right: boolean) => page.showMark(b, right),
    hideMark: (b: number) => page.hideMark(b),
    answerText: (b: number) => page.answerText(b),
    setAnswerText: (b: number, t: string) => page.setAnswerText(b, t),
    highlightAnswerBox: (b: number) => page.highlightAnswerBox(b),
    setEndBannerCaption: (b: number, t: string) => page.setEndBannerCaption(b, t),
    showMessage: (text: string, yesNo: boolean) => showMessage(host, text, yesNo),
    beep: () => beep.play(),
    openRecordViewer: () => void viewer.open(),
    endProgram: () => showClosingScreen(),
    random: () => Math.random(),
    startTimer: (id: number, ms: number) => setTimeout(() => void call("drill_timerDue", id), ms),
    files: store,
  };

  const { default: createDrill } = await drillLoading;
  module = await createDrill({ page: pageCalls });
  performance.mark("mirutana-drill-loaded");
  const layout = JSON.parse(module.UTF8ToString(module.ccall("drill_layout", "number", [], []) as number)) as Layout;

  page = new DrillPage(layout, {
    press: (b: number, what: Press, argument = 0) => void call("drill_press", b, what, argument),
    openRecordViewer: () => void call("drill_openRecordViewer"),
    quit: () => void call("drill_quit"),
  }, bands === 1 ? [1] : [1, 2, 3]);
  if (bands === 1) page.area.style.height = `${layout.canvasAt[1] + layout.bandOrigins[0][1] + layout.bandSize[1] + 8}px`;
  host.appendChild(page.area);
  viewer = new RecordViewer(page.area, {
    names: () =>
      gate.run(async () => {
        const list = takeText((await module.ccall("drill_viewerNames", "number", [], [], { async: true })) as number);
        return list === null ? null : list.split("\n").slice(0, -1);
      }),
    text: (name: string) =>
      gate.run(async () => takeText((await module.ccall("drill_viewerText", "number", ["string"], [name], { async: true })) as number) ?? ""),
  }, store);
  fit(page.area);
  performance.mark("mirutana-area-built");
  addEventListener("resize", () => fit(page.area));
  await call("drill_start");
  document.body.classList.add("ready");
  performance.mark("mirutana-ready"); // the bench's stages of a start
}

if ("serviceWorker" in navigator && location.protocol !== "file:")
  navigator.serviceWorker.register("sw.js").catch(() => undefined);
void start();
