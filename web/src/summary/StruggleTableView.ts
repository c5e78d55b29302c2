import type { StruggleRow } from "./Protocol";
import { SortableTable } from "./SortableTable";

// For each class and level, how many pupils worked it and how many
// struggle there, with their names; most pupils struggling first.
export class StruggleTableView {
  private readonly table: SortableTable;

  constructor(parent: HTMLElement) {
    this.table = new SortableTable(parent, "struggles");
  }

  show(rows: StruggleRow[]): void {
    const columns = [
      { caption: "クラス", className: "name" },
      { caption: "レベル", numeric: true },
      { caption: "取り組んだ\n児童", numeric: true },
      { caption: "つまずいて\nいる児童", numeric: true },
      { caption: "問題数", numeric: true },
      { caption: "○の\n割合", numeric: true },
      { caption: "×の\n割合", numeric: true },
      { caption: "1問の\n時間(秒)", numeric: true },
      { caption: "小数点の\n位置", numeric: true },
      { caption: "つまずいている児童の名前", className: "names" },
    ];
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
