import type { PupilView, SummaryView } from "./Protocol";
import { SortableTable, type TableColumn, type TableRow } from "./SortableTable";
import { SharedCaptions } from "./SharedCaptions";

const captions = SharedCaptions.pupilTable;

// The figures of the chosen pupils, one row each at all levels; or, for one
// pupil, one row per level worked and all levels last. The cells and their
// sort values are the summary core's.
export class FiguresTableView {
  private readonly table: SortableTable;

  constructor(parent: HTMLElement, paper = false) {
    this.table = new SortableTable(parent, "figures", paper);
  }

  private figureColumns(summary: SummaryView): TableColumn[] {
    return summary.columns.map((c) => ({ caption: c.caption, tip: c.tip, numeric: true, width: c.width }));
  }

  private marks(summary: SummaryView, struggling: boolean): boolean[] {
    return summary.columns.map((c) => struggling && c.firstTryShare);
  }

  showPupils(summary: SummaryView, pupils: PupilView[]): void {
    const columns: TableColumn[] = [
      { caption: captions.name, className: "name", width: 14 },
      { caption: captions.className, className: "name", width: 9 },
      { caption: captions.levelRuns, tip: captions.levelRunsTip, className: "runs", width: 8 },
      ...this.figureColumns(summary),
    ];
    const rows: TableRow[] = pupils.map((pupil) => {
      const all = pupil.levels.find((l) => l.level === 0);
      const cells = all?.cells ?? summary.columns.map(() => "");
      return {
        cells: [pupil.name, pupil.className, pupil.levelRuns, ...cells],
        values: [pupil.name, pupil.className, pupil.levelRuns, ...(all?.values ?? summary.columns.map(() => -1))],
        marked: [false, false, false, ...this.marks(summary, all?.struggling ?? false)],
        className: "pupil-row",
      };
    });
    const oneClass = pupils.every((p) => p.className === pupils[0]?.className);
    this.table.show(columns, rows, oneClass ? [1] : []);
  }

  showLevels(summary: SummaryView, pupil: PupilView): void {
    const columns: TableColumn[] = [{ caption: captions.level, className: "name", width: 9 }, ...this.figureColumns(summary)];
    const rows: TableRow[] = pupil.levels.map((level) => ({
      cells: [level.label, ...level.cells],
      values: [level.level === 0 ? 99 : level.level, ...level.values],
      marked: [false, ...this.marks(summary, level.struggling)],
      className: level.level === 0 ? "total" : "",
      fixed: level.level === 0,
    }));
    this.table.show(columns, rows);
  }
}
