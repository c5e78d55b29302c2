import { Beep } from "./Beep";
import { element } from "./Controls";
import { showClosingScreen, showMessage } from "./Dialogs";
import { type CreateDrill, DrillCore } from "./DrillCore";
import { DrillPage } from "./DrillPage";
import { Gate } from "./Gate";
import type { Layout } from "./Layout";
import { PageCaptions } from "./PageCaptions";
import { RecordStore } from "./RecordStore";
import { RecordViewer } from "./RecordViewer";
import { askPermission, foldersWaitingForPermission, loadSettings, rememberedBands } from "./Settings";
import { showSettingsScreen } from "./SettingsScreen";
import { askToKeep, chooseDeviceStore, rememberKind } from "./stores/DeviceStoreChoice";
import { registerServiceWorker } from "./Update";

// Scales the drawing area uniformly to the largest size that fits the
// window, and centres it; text and artwork are drawn at the device's pixels.
// Its size is the one the stylesheet gives it, read from the page rather
// than from a layout, which the first one would wait for. One band alone
// is laid out for the screen held upright or sideways, as wide as the
// screen unless it is too low, and as high as the screen.
function fit(area: HTMLElement): void {
  if (area.classList.contains("one-band") && !area.classList.contains("viewing")) {
    const upright = innerHeight > innerWidth;
    area.classList.toggle("upright", upright);
    area.classList.toggle("sideways", !upright);
    const [w, least] = (upright ? area.dataset.upright! : area.dataset.sideways!).split("x").map(Number);
    const scale = Math.min(innerWidth / w, innerHeight / least);
    area.style.width = `${w}px`;
    area.style.height = `${innerHeight / scale}px`;
    area.style.transform = `translate(${(innerWidth - w * scale) / 2}px, 0) scale(${scale})`;
    return;
  }
  area.style.width = "";
  area.style.height = "";
  const w = Number(area.dataset.width);
  const h = Number(area.dataset.height);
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

// A browser that keeps no files and no database (storage switched off, or
// a private window that allows none): the drill could write no record, so
// it says so instead of starting.
function showNoStoreScreen(): void {
  document.body.replaceChildren();
  const screen = element("main", "no-store", document.body);
  element("h1", "", screen, PageCaptions.noStore);
  element("p", "", screen, PageCaptions.noStoreHelp);
  const again = element("button", "", screen, PageCaptions.tryAgain);
  again.type = "button";
  again.addEventListener("click", () => location.reload());
}

// Instantiates the drill's WebAssembly from the response already asked for,
// compiled as it streams in (from its bytes where a server names it
// otherwise than application/wasm).
function compileAlongside(wasm: Promise<Response>) {
  return (imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance) => void) => {
    void wasm.then(async (response) => {
      if (!response.ok) throw new Error(`the drill's WebAssembly: ${response.status}`);
      const fallback = response.clone();
      const made = await WebAssembly.instantiateStreaming(response, imports).catch(async () =>
        WebAssembly.instantiate(await fallback.arrayBuffer(), imports),
      );
      receive(made.instance);
    });
    return {}; // the exports come through receive
  };
}

// A touch screen, where a pupil may have no keyboard for the name.
const TOUCH = typeof matchMedia === "function" && matchMedia("(pointer: coarse)").matches;

// Resolves once the page has painted its first frame (at once where the
// browser does not say, or the page is not on screen).
function firstPaint(): Promise<void> {
  const types = (typeof PerformanceObserver === "function" && PerformanceObserver.supportedEntryTypes) || [];
  if (document.visibilityState !== "visible" || !types.includes("paint") || performance.getEntriesByType("paint").length)
    return Promise.resolve();
  return new Promise((resolve) => {
    const observer = new PerformanceObserver(() => {
      observer.disconnect();
      resolve();
    });
    observer.observe({ type: "paint", buffered: true });
    document.addEventListener("visibilitychange", () => resolve(), { once: true });
  });
}

function start(): void {
  const params = new URLSearchParams(location.search);
  const area = document.getElementById("area")!;
  // The teacher's settings are a screen of their own, without the drill.
  if (params.has("settings")) area.remove();
  const gate = new Gate();
  let core: DrillCore | null = null;
  // Every press waits in the gate until the drill runs, and then for the
  // call before it.
  const call = (run: (drill: DrillCore) => Promise<void> | void) => void gate.run(() => core && run(core));
  const page = new DrillPage(area, {
    press: (b, what, argument = 0) => call((drill) => drill.press(b, what, argument)),
    typeKey: (b, kind, text) => call((drill) => drill.typeKey(b, kind, text)),
    openRecordViewer: () => call((drill) => drill.openRecordViewer()),
    quit: () => call((drill) => drill.quit()),
  });
  // The name boxes take typing from here on; the bench measures to here.
  // Band 1 is where it is in either layout; the layout and the scale are
  // set before the page is first drawn all the same.
  performance.mark("mirutana-ready");
  const bandsParam = params.get("bands");
  const oneBand = (on: boolean) => {
    area.classList.toggle("one-band", on);
    fit(area);
  };
  oneBand(bandsParam === "1" || (bandsParam !== "3" && rememberedBands() === 1));
  addEventListener("resize", () => fit(area));
  // The drill's WebAssembly is fetched while the settings are read, once
  // the page's own files have come: asked for sooner, it would hold them up.
  const drillLoading = import(/* the emscripten module, beside this file */ "./mirutana_drill.mjs" as string) as Promise<{
    default: CreateDrill;
  }>;
  const wasm = fetch("mirutana_drill.wasm", { credentials: "same-origin" });
  for (const picture of area.querySelectorAll<HTMLImageElement>("img[data-src]")) picture.src = picture.dataset.src!;

  void gate.run(async () => {
    const settings = await loadSettings();
    performance.mark("mirutana-settings-read");
    const device = await chooseDeviceStore();
    if (device !== null) rememberKind(device.kind);
    if (params.has("settings")) return showSettingsScreen(settings, device);
    if (device === null && (settings.recordFolder === null || settings.copyFolder === "device")) return showNoStoreScreen();
    if (device !== null) void askToKeep();
    if (bandsParam !== "1" && bandsParam !== "3") oneBand(settings.bands === 1);

    const waiting = await foldersWaitingForPermission(settings);
    if (waiting.length) await askForFolders(waiting);

    const store = new RecordStore(settings, device);
    const beep = new Beep("beep.wav");
    let viewer: RecordViewer;
    let layout: Layout;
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
      showMessage: async (text: string, yesNo: boolean) => drill.replyNumber(await showMessage(host, layout, text, yesNo)),
      beep: () => beep.play(),
      openRecordViewer: () => void viewer.open(),
      endProgram: () => showClosingScreen(),
      random: () => Math.random(),
      startTimer: (id: number, ms: number) => setTimeout(() => call((drill) => drill.timerDue(id)), ms),
      files: store,
    };

    const { default: createDrill } = await drillLoading;
    const drill = new DrillCore(await createDrill({ page: pageCalls, instantiateWasm: compileAlongside(wasm) }));
    performance.mark("mirutana-drill-loaded");
    layout = drill.layout();
    // The sign-in panels are on the screen before the rest is built.
    await firstPaint();
    page.complete(layout, drill.numbers.panels, TOUCH, (name, key) => drill.kanaPress(name, key));
    viewer = new RecordViewer(area, layout, {
      names: () => gate.run(() => drill.viewerNames()),
      text: (name: string) => gate.run(() => drill.viewerText(name)),
    }, store, settings, () => fit(area));
    performance.mark("mirutana-area-built");
    core = drill;
    await drill.start(settings.copyFolder !== null);
    document.body.classList.add("ready");
    performance.mark("mirutana-drill-attached");
  });
}

registerServiceWorker();
start();
