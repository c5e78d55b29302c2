import { element } from "../Controls";
import { ClassList } from "./ClassList";
import { ClassNaming } from "./ClassNaming";
import { FiguresTableView } from "./FiguresTableView";
import { LevelChart } from "./LevelChart";
import { MistakesView } from "./MistakesView";
import { PeriodChooser } from "./PeriodChooser";
import { PrintReport, pupilsToPrint } from "./PrintReport";
import { ProgressChart } from "./ProgressChart";
import type { PeriodChoice, PupilDetailView, PupilView, Reply, Request, SummaryView } from "./Protocol";
import { PupilSetsView } from "./PupilSetsView";
import { RecordOpener, type Opened } from "./RecordOpener";
import { resolve, same, type Selection } from "./Selection";
import { StruggleTableView } from "./StruggleTableView";
import { Tabs } from "./Tabs";
import { UnreadList } from "./UnreadList";
import { SharedCaptions } from "./SharedCaptions";
import { SummaryPageCaptions } from "./SummaryPageCaptions";

// The reading worker, bundled beside this page: it lists and reads the
// records and answers with every figure and text shown here.
const READING_WORKER = "summary-worker.js";
// Chosen files handed to the reading worker in one message.
const HANDED_AT_ONCE = 250;

type PupilAsk = { purpose: "sets" | "print"; key: string };

// The teacher's summary in the browser: the records of a folder, a zip or
// this device read in a worker, and the class at a glance.
export class SummaryPage {
  private readonly worker = new Worker(READING_WORKER, { type: "module" });
  private summary: SummaryView | null = null;
  private selection: Selection = { kind: "all" };
  private shownPupil: { key: string; view: string } | null = null;
  private readonly asked: PupilAsk[] = [];
  private readonly mistakes = new Map<string, PupilDetailView>();
  private printing: { waiting: Set<string> } | null = null;
  private reportReady = false;
  private opened: Opened | null = null;
  private firstSummary = false;

  private readonly toolbar = element("header", "toolbar", document.body);
  private readonly progress = element("div", "progress", document.body);
  private readonly progressBar = element("progress", "", null);
  private readonly progressText = element("span", "", null);
  private readonly opener: RecordOpener;
  private readonly main = element("main", "summary", document.body);
  private readonly classList: ClassList;
  private readonly title = element("h2", "selection-title", null);
  private readonly keyFigures = element("p", "key-figures", null);
  private readonly tabs: Tabs;
  private readonly figures: FiguresTableView;
  private readonly struggles: StruggleTableView;
  private readonly struggleNote = element("p", "note", null);
  private readonly formNote = element("p", "note", null);
  private readonly unread: UnreadList;
  private readonly sets: PupilSetsView;
  private readonly mistakesView: MistakesView;
  private readonly levelChart: LevelChart;
  private readonly progressChart: ProgressChart;
  private readonly status = element("footer", "status", document.body);
  private readonly notice = element("p", "notice", null);
  private readonly classNaming = new ClassNaming((name) => this.send({ kind: "className", name }));
  private readonly report = new PrintReport(element("div", "print-report", document.body));
  private readonly period: PeriodChooser;
  private readonly folderActions: HTMLButtonElement[] = [];
  private readonly tabIndex: { figures: number; struggles: number; unread: number; sets: number; mistakes: number };

  constructor() {
    document.title = SharedCaptions.title;
    const openButton = this.action(SummaryPageCaptions.open, () => this.showOpener(this.opener.panel.hidden === true), false);
    openButton.classList.add("open-button");
    this.action(SharedCaptions.rescan, () => this.send({ kind: "rescan" }));
    this.period = new PeriodChooser(this.toolbar, (period) => this.choosePeriod(period));
    this.action(SharedCaptions.exportCsv, () => this.send({ kind: "csv" }));
    this.action(SummaryPageCaptions.print, () => this.printAll());

    this.progress.append(this.progressText, this.progressBar);
    this.progress.hidden = true;
    this.opener = new RecordOpener(document.body, (opened) => void this.open(opened));
    this.opener.listenForDrops(document.body);
    document.body.insertBefore(this.opener.panel, this.main);

    this.classList = new ClassList(this.main, (selection) => this.choose(selection));
    const detail = element("section", "detail", this.main);
    detail.append(this.title, this.keyFigures);
    this.tabs = new Tabs(detail);
    const figuresPanel = element("div", "", detail);
    this.figures = new FiguresTableView(element("div", "table-box", figuresPanel));
    figuresPanel.append(this.formNote);
    const strugglePanel = element("div", "", detail);
    strugglePanel.append(this.struggleNote);
    this.struggles = new StruggleTableView(element("div", "table-box", strugglePanel));
    const unreadPanel = element("div", "table-box", detail);
    this.unread = new UnreadList(unreadPanel);
    const setsPanel = element("div", "table-box", detail);
    this.sets = new PupilSetsView(setsPanel, (offset, count) => this.askPupil("sets", offset, count));
    const mistakesPanel = element("div", "mistakes table-box", detail);
    this.mistakesView = new MistakesView(mistakesPanel);
    this.tabIndex = {
      figures: this.tabs.add(SharedCaptions.tabs.figures, figuresPanel),
      struggles: this.tabs.add(SharedCaptions.tabs.struggles, strugglePanel),
      unread: this.tabs.add(SharedCaptions.tabs.unread, unreadPanel),
      sets: this.tabs.add(SharedCaptions.tabs.sets, setsPanel),
      mistakes: this.tabs.add(SharedCaptions.tabs.mistakes, mistakesPanel),
    };
    const charts = element("div", "charts", detail);
    this.levelChart = new LevelChart(charts, "level-chart");
    this.progressChart = new ProgressChart(charts, "progress-chart");
    this.status.append(this.notice);
    this.main.hidden = true;
    this.showOpener(true);

    this.worker.addEventListener("message", (e: MessageEvent<Reply>) => this.receive(e.data));
    this.worker.addEventListener("error", () => this.showError(SummaryPageCaptions.workerFailed));
    // The browser's own print (its menu) prints at once, with what is at hand.
    addEventListener("beforeprint", () => {
      if (this.summary && !this.reportReady) this.report.buildNow(this.summary, this.selection, this.mistakes);
    });
    addEventListener("afterprint", () => {
      this.reportReady = false;
      this.report.clear();
    });
    // Ctrl+P (⌘P) prints as the button does, every pupil's mistakes read first.
    addEventListener("keydown", (e) => {
      if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === "p" && this.summary) {
        e.preventDefault();
        this.printAll();
      }
    });
    document.body.classList.add("ready");
  }

  private action(caption: string, act: () => void, needsRecords = true): HTMLButtonElement {
    const b = element("button", "", this.toolbar, caption);
    b.type = "button";
    b.addEventListener("click", act);
    if (needsRecords) {
      b.disabled = true;
      this.folderActions.push(b);
    }
    return b;
  }

  private send(request: Request): void {
    this.worker.postMessage(request);
  }

  // Before any records, the ways to open them are the page; after, a panel
  // over the summary.
  private showOpener(on: boolean): void {
    this.opener.panel.hidden = !on && this.summary !== null;
    this.opener.close.hidden = this.summary === null;
  }

  private async open(opened: Opened): Promise<void> {
    this.opened = opened;
    this.firstSummary = true;
    this.selection = { kind: "all" };
    this.shownPupil = null;
    this.mistakes.clear();
    this.showOpener(false);
    this.period.set("all");
    this.showProgress(0, 0);
    performance.mark("mirutana-summary-open"); // the bench's start of a reading
    // As the desktop does: records with work of today open on today.
    const source = opened.source;
    if (source.kind !== "files" || source.files.length <= HANDED_AT_ONCE) {
      this.send({ kind: "open", source, period: { kind: "all" }, chooseToday: true });
      return;
    }
    const files = source.files;
    this.send({
      kind: "open",
      source: { kind: "files", files: files.slice(0, HANDED_AT_ONCE), coming: files.slice(HANDED_AT_ONCE).map((f) => f.path) },
      period: { kind: "all" },
      chooseToday: true,
    });
    await this.handOver(opened, files);
  }

  // The browser takes a while to hand each chosen file to another thread
  // (for ten thousand, seconds): the rest of a large choice goes a few
  // hundred at a time, the page free between, while the worker reads.
  private async handOver(opened: Opened, files: { path: string; file: File }[]): Promise<void> {
    for (let i = HANDED_AT_ONCE; i < files.length; i += HANDED_AT_ONCE) {
      await new Promise((resolve) => setTimeout(resolve, 0));
      if (this.opened !== opened) return; // another source chosen meanwhile
      this.send({ kind: "more", files: files.slice(i, i + HANDED_AT_ONCE) });
    }
  }

  private choosePeriod(period: PeriodChoice): void {
    this.mistakes.clear();
    this.send({ kind: "period", period });
  }

  private receive(reply: Reply): void {
    switch (reply.kind) {
      case "progress":
        this.showProgress(reply.read, reply.found);
        // The bench's end of a reading, before the figures are summed.
        if (reply.all && this.firstSummary) performance.mark("mirutana-summary-read");
        break;
      case "summary":
        this.progress.hidden = true;
        this.showSummary(reply.view);
        // The reader's memory, for the bench beside its clock.
        performance.mark("mirutana-summary-memory", { detail: { coreBytes: reply.coreBytes } });
        break;
      case "pupil":
        this.pupilRead(reply.view);
        break;
      case "csv":
        this.download(reply.bytes, reply.fileName);
        break;
      case "error":
        this.progress.hidden = true;
        this.showError(reply.message);
        // A pupil gone meanwhile: the report is printed with the others.
        if (this.printing) void this.printNow();
        break;
    }
  }

  private showProgress(read: number, found: number): void {
    this.progress.hidden = false;
    this.progressText.textContent = found > 0 ? SummaryPageCaptions.reading(read, found) : SummaryPageCaptions.looking;
    this.progressBar.max = Math.max(found, 1);
    this.progressBar.value = read;
  }

  private showError(message: string): void {
    this.notice.textContent = message;
    this.notice.classList.add("warn");
  }

  private showSummary(summary: SummaryView): void {
    this.summary = summary;
    if (this.firstSummary) {
      this.firstSummary = false;
      this.showOpener(false);
      this.period.set(summary.period.choice);
    }
    this.main.hidden = false;
    document.body.classList.add("has-summary");
    for (const b of this.folderActions) b.disabled = false;
    this.period.show(summary);
    const status = element("span", summary.warn ? "warn" : "", null, summary.status);
    this.status.replaceChildren(status);
    this.classNaming.show(summary);
    this.status.append(this.classNaming.box);
    if (this.opened?.refused.length)
      this.status.append(element("span", "warn", null, SummaryPageCaptions.refused(this.opened.refused)));
    this.status.append(this.notice);
    this.notice.textContent = "";
    this.notice.classList.remove("warn");
    if (!resolveKeeps(summary, this.selection)) this.selection = { kind: "all" };
    this.classList.show(summary, this.selection);
    this.unread.show(summary);
    this.tabs.caption(this.tabIndex.unread, summary.unreadCaption);
    this.tabs.visible(this.tabIndex.unread, UnreadList.anything(summary));
    this.struggleNote.textContent = summary.struggleNote;
    this.formNote.textContent = summary.formNote;
    this.showSelection();
    performance.mark("mirutana-summary-shown");
  }

  private choose(selection: Selection): void {
    if (same(selection, this.selection)) return;
    this.selection = selection;
    this.classList.mark(selection);
    this.showSelection();
  }

  private showSelection(): void {
    const summary = this.summary;
    if (!summary) return;
    const chosen = resolve(summary, this.selection);
    this.title.replaceChildren(chosen.pupil ? chosen.pupil.name : chosen.group.title);
    if (chosen.pupil) element("small", "", this.title, `　${chosen.pupil.className}`);
    this.keyFigures.textContent = chosen.pupil ? chosen.pupil.keyFigures : chosen.group.keyFigures;
    if (chosen.pupil) this.figures.showLevels(summary, chosen.pupil);
    else this.figures.showPupils(summary, chosen.pupils);
    this.struggles.show(chosen.group.struggle);
    this.levelChart.show(chosen.pupil ? chosen.pupil.levelBars : chosen.group.levelBars);
    this.progressChart.show(chosen.group.bands, chosen.pupil ? { name: chosen.pupil.name, line: chosen.pupil.line } : null);
    this.showPupil(chosen.pupil);
  }

  // A pupil's sets and mistakes, asked again only when their figures changed.
  private showPupil(pupil: PupilView | null): void {
    this.tabs.visible(this.tabIndex.sets, pupil !== null);
    this.tabs.visible(this.tabIndex.mistakes, pupil !== null);
    if (!pupil) {
      this.shownPupil = null;
      this.sets.clear(false);
      return;
    }
    const key = `${pupil.className}/${pupil.name}`;
    const view = JSON.stringify(pupil);
    if (this.shownPupil?.key === key && this.shownPupil.view === view) return;
    const samePupil = this.shownPupil?.key === key;
    this.shownPupil = { key, view };
    this.tabs.caption(this.tabIndex.sets, pupil.setsCaption);
    if (!samePupil) {
      this.tabs.caption(this.tabIndex.mistakes, SharedCaptions.tabs.mistakes);
      this.mistakesView.reading();
    }
    this.sets.clear(samePupil);
    this.askPupil("sets", 0, PupilSetsView.pageSize);
  }

  private askPupil(purpose: PupilAsk["purpose"], offset: number, count: number, pupil?: PupilView): void {
    const p = pupil ?? (this.summary && resolve(this.summary, this.selection).pupil);
    if (!p) return;
    this.asked.push({ purpose, key: `${p.className}/${p.name}` });
    this.send({ kind: "pupil", className: p.className, name: p.name, offset, count });
  }

  private pupilRead(detail: PupilDetailView): void {
    const key = `${detail.className}/${detail.name}`;
    // The worker answers in the order asked; a pupil it could not find
    // answers with an error instead, so the answer is matched by name.
    const at = this.asked.findIndex((a) => a.key === key);
    const ask = at >= 0 ? this.asked.splice(at, 1)[0] : { purpose: "sets" as const, key };
    this.mistakes.set(key, detail);
    if (ask.purpose === "print") {
      this.printing?.waiting.delete(key);
      if (this.printing && this.printing.waiting.size === 0) void this.printNow();
      return;
    }
    if (this.shownPupil?.key !== key) return; // another pupil chosen meanwhile
    this.sets.add(detail);
    this.mistakesView.show(detail);
    this.tabs.caption(this.tabIndex.mistakes, detail.mistakes.caption);
  }

  // What is chosen is printed: every chosen pupil's mistakes are read
  // again first (the records may have grown since), for their pages, then
  // the browser prints (or saves as PDF).
  private printAll(): void {
    const summary = this.summary;
    if (!summary || this.printing) return;
    const pupils = pupilsToPrint(summary, this.selection);
    if (pupils.length === 0) return void this.printNow();
    this.printing = { waiting: new Set(pupils.map((p) => `${p.className}/${p.name}`)) };
    this.notice.textContent = SummaryPageCaptions.preparingPrint;
    for (const p of pupils) this.askPupil("print", 0, 0, p);
  }

  private async printNow(): Promise<void> {
    if (!this.summary) return;
    await this.report.build(this.summary, this.selection, this.mistakes);
    this.printing = null;
    this.notice.textContent = "";
    this.reportReady = true;
    window.print();
  }

  // The worker's bytes as they are, under the desktop's file name.
  private download(bytes: ArrayBuffer, fileName: string): void {
    const url = URL.createObjectURL(new Blob([bytes], { type: "text/csv" }));
    const link = element("a", "", document.body);
    link.href = url;
    link.download = fileName;
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
  }
}

// Whether the chosen class or pupil is still in the summary.
function resolveKeeps(summary: SummaryView, selection: Selection): boolean {
  if (selection.kind === "all") return true;
  const chosen = resolve(summary, selection);
  return selection.kind === "class" ? chosen.group.name === selection.className : chosen.pupil !== null;
}

new SummaryPage();
// The site's service worker keeps this page too, for a start without a network.
if ("serviceWorker" in navigator && location.protocol !== "file:") navigator.serviceWorker.register("sw.js").catch(() => undefined);
