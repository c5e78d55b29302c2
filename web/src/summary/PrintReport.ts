import { element } from "../Controls";
import type { ChartBox } from "./Charts";
import { FiguresTableView } from "./FiguresTableView";
import { LevelChart } from "./LevelChart";
import { ProgressChart } from "./ProgressChart";
import type { ClassView, PupilDetailView, PupilView, SummaryView } from "./Protocol";
import { resolve, type Selection } from "./Selection";
import { StruggleTableView } from "./StruggleTableView";
import { SharedCaptions } from "./SharedCaptions";
import { SummaryPageCaptions } from "./SummaryPageCaptions";

// The pupils a print of the chosen covers: every class's, one class's, or
// one pupil's.
export function pupilsToPrint(summary: SummaryView, selection: Selection): PupilView[] {
  const chosen = resolve(summary, selection);
  return chosen.pupil ? [chosen.pupil] : chosen.pupils;
}

// What the browser prints (and saves as PDF), of what is chosen: for each
// class its figures (the table carrying on, headed again, on the next page
// when the class is large), then a page of its levels that struggle and
// its two charts, drawn to fill it; then a page for each of its pupils
// with their levels, their mistakes and the two charts. A chosen pupil
// prints that pupil's page alone. It fits the paper upright or across:
// the charts are drawn large and shrink to the page's width, side by side
// where they fit. Built only for printing, then let go.
export class PrintReport {
  private readonly charts: ChartBox[] = [];
  private readonly pictures: string[] = [];
  private pending: (() => ChartBox[])[] = [];

  constructor(private readonly box: HTMLElement) {}

  // The pages with their charts drawn as pictures one pair at a time, so
  // that a school's report holds no canvas per pupil.
  async build(summary: SummaryView, selection: Selection, mistakes: Map<string, PupilDetailView>): Promise<void> {
    this.buildPages(summary, selection, mistakes);
    for (const make of this.pending.splice(0))
      for (const chart of make()) {
        const url = await chart.toPicture();
        if (url) this.pictures.push(url);
      }
  }

  // At once, for a print the browser has already begun: the charts stay
  // canvases.
  buildNow(summary: SummaryView, selection: Selection, mistakes: Map<string, PupilDetailView>): void {
    this.buildPages(summary, selection, mistakes);
    for (const make of this.pending.splice(0)) this.charts.push(...make());
  }

  private buildPages(summary: SummaryView, selection: Selection, mistakes: Map<string, PupilDetailView>): void {
    this.clear();
    const chosen = resolve(summary, selection);
    if (chosen.pupil) {
      this.pupilPage(summary, chosen.group, summary.pupils.indexOf(chosen.pupil), mistakes);
      return;
    }
    const classes = selection.kind === "class" ? [chosen.group] : summary.classes.length > 0 ? summary.classes : [summary.everyone];
    for (const group of classes) {
      this.classPage(summary, group);
      for (const index of group.pupils) this.pupilPage(summary, group, index, mistakes);
    }
  }

  clear(): void {
    for (const chart of this.charts.splice(0)) chart.destroy();
    for (const url of this.pictures.splice(0)) URL.revokeObjectURL(url);
    this.pending = [];
    this.box.replaceChildren();
  }

  private head(page: HTMLElement, summary: SummaryView, title: string, subtitle: string, keyFigures: string): void {
    const h = element("h2", "", page, title);
    element("small", "", h, `　${subtitle}`);
    element("p", "print-source", page, `${summary.sourceName} ・ ${summary.period.label}`);
    if (!summary.complete && summary.partNote) element("p", "print-warning", page, summary.partNote);
    element("p", "key-figures", page, keyFigures);
  }

  private classPage(summary: SummaryView, group: ClassView): void {
    const page = element("section", "print-page class-page", this.box);
    this.head(page, summary, group.title, summary.period.label, group.keyFigures);
    new FiguresTableView(page, true).showPupils(
      summary,
      group.pupils.map((i) => summary.pupils[i]),
    );
    // Its struggles and charts follow the table, on the page where it ends
    // if they fit there, so that no page holds only a few of its rows.
    if (group.struggle.length === 0 && group.levelBars.length === 0) return;
    page.classList.add("continued");
    const more = element("section", "print-page class-charts-page", this.box);
    const h = element("h2", "", more, group.title);
    element("small", "", h, `　${summary.period.label}`);
    if (group.struggle.length > 0) {
      const section = element("section", "print-section", more);
      element("h3", "", section, SharedCaptions.tabs.struggles);
      element("p", "note", section, summary.struggleNote);
      new StruggleTableView(section).show(group.struggle);
    }
    this.chartRow(more, group.levelBars.length > 0, (row) => {
      const level = new LevelChart(row, "level-chart", { width: 640, height: 360 });
      level.show(group.levelBars);
      const progress = new ProgressChart(row, "progress-chart", { width: 640, height: 360 });
      progress.show(group.bands, null);
      return [level, progress];
    }, "print-charts large");
  }

  private pupilPage(summary: SummaryView, group: ClassView, index: number, mistakes: Map<string, PupilDetailView>): void {
    const pupil = summary.pupils[index];
    const page = element("section", "print-page pupil-page", this.box);
    this.head(page, summary, pupil.name, pupil.className, pupil.keyFigures);
    new FiguresTableView(page, true).showLevels(summary, pupil);
    // The mistakes beside the two charts, so that a pupil fits one page.
    const bottom = element("div", "print-bottom", page);
    const detail = mistakes.get(`${pupil.className}/${pupil.name}`);
    if (detail) {
      const section = element("section", "print-section mistakes", bottom);
      element("h3", "", section, detail.mistakes.title);
      if (detail.mistakes.note) element("p", "", section, detail.mistakes.note);
      if (detail.mistakes.counted) element("p", "", section, detail.mistakes.counted);
      for (const g of detail.mistakes.groups) {
        const p = element("p", "group", section);
        element("b", "", p, g.caption);
        p.append(`　${g.countText}`);
        const list = element("ul", "", section);
        for (const e of g.examples) element("li", "", list, `${e.dateText}　${e.problem} = ${e.rightAnswer}${SummaryPageCaptions.mistakes.instead}${e.typed}`);
      }
      if (detail.mistakes.unreadNote) element("p", "print-warning", section, detail.mistakes.unreadNote);
    }
    this.chartRow(bottom, pupil.levelBars.length > 0, (row) => {
      const level = new LevelChart(row, "level-chart", { width: 300, height: 230 });
      level.show(pupil.levelBars);
      const progress = new ProgressChart(row, "progress-chart", { width: 340, height: 230 });
      progress.show(group.bands, { name: pupil.name, line: pupil.line });
      return [level, progress];
    });
  }

  private chartRow(page: HTMLElement, any: boolean, make: (row: HTMLElement) => ChartBox[], className = "print-charts"): void {
    if (!any) return;
    const row = element("div", className, page);
    this.pending.push(() => make(row));
  }
}
