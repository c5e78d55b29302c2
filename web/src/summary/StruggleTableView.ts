import type { StruggleRow } from "./Protocol";
import { SortableTable } from "./SortableTable";
import { SharedCaptions } from "./SharedCaptions";

// For each class and level, how many pupils worked it and how many
// struggle there, with their names; most pupils struggling first.
export class StruggleTableView {
  private readonly table: SortableTable;

  constructor(parent: HTMLElement) {
    this.table = new SortableTable(parent, "struggles");
  }

  show(rows: StruggleRow[]): void {
    // The class and the names are text; the rest, figures.
    const last = SharedCaptions.struggleColumns.length - 1;
    const columns = SharedCaptions.struggleColumns.map((caption, i) =>
      i === 0 ? { caption, className: "name" } : i === last ? { caption, className: "names" } : { caption, numeric: true },
    );
    this.table.show(
      columns,
      rows.map((r) => ({
        cells: [
          r.className,
          r.levelLabel,
          r.pupilsText,
          r.strugglingText,
          String(r.problems),
          r.firstTryShare,
          r.wrongThriceShare,
          r.medianSeconds,
          String(r.decimalPointErrors),
          r.namesText,
        ],
        values: [r.className, ...r.values, r.namesText],
        marked: [false, false, false, r.struggling > 0],
      })),
    );
  }
}
