import { element } from "../Controls";

// The words of a heading, by the desktop's rule: Japanese has no blanks
// between words, so a caption may break after a particle (の, で) and
// before a bracket, never inside a word. A dictionary's segmenting differs
// between engines and broke 終わった and left の alone on a line.
export function words(text: string): string[] {
  const out: string[] = [];
  let word = "";
  [...text].forEach((c, i, all) => {
    if ((c === "(" || c === "（") && word) {
      out.push(word);
      word = "";
    }
    word += c;
    if (i + 1 < all.length && (c === "の" || c === "で") && [...word].length > 1) {
      out.push(word);
      word = "";
    }
  });
  if (word) out.push(word);
  return out;
}

export interface TableColumn {
  caption: string; // "\n" where a narrow heading breaks
  tip?: string;
  numeric?: boolean;
  className?: string;
  width?: number; // its share of the width, on paper
}

export interface TableRow {
  cells: string[];
  values: (number | string)[]; // what a column sorts by
  marked?: boolean[]; // cells shown as needing attention
  className?: string;
  fixed?: boolean; // stays at the foot whatever the sorting (a total row)
}

// A table whose rows sort by a column when its heading is clicked or tapped
// (again: the other way round). The rows come with their sort values, so
// the table orders and never reads figures from text.
export class SortableTable {
  readonly table: HTMLTableElement;
  private readonly head: HTMLTableSectionElement;
  private readonly body: HTMLTableSectionElement;
  private columns: TableColumn[] = [];
  private rows: TableRow[] = [];
  private sortColumn = -1;
  private ascending = true;
  private hidden = new Set<number>();

  constructor(
    parent: HTMLElement,
    className: string,
    private readonly paper = false,
  ) {
    this.table = element("table", `sortable ${className}`, parent);
    this.head = element("thead", "", this.table);
    this.body = element("tbody", "", this.table);
  }

  show(columns: TableColumn[], rows: TableRow[], hidden: number[] = []): void {
    const sameColumns = JSON.stringify(columns) === JSON.stringify(this.columns);
    if (!sameColumns) this.sortColumn = -1; // a new kind of table starts in its own order
    this.columns = columns;
    this.rows = rows;
    this.hidden = new Set(hidden);
    this.drawHead();
    this.drawBody();
  }

  private drawHead(): void {
    this.head.replaceChildren();
    const tr = element("tr", "", this.head);
    const shown = this.columns.filter((_, i) => !this.hidden.has(i));
    const widths = shown.reduce((sum, c) => sum + (c.width ?? 0), 0);
    this.columns.forEach((column, i) => {
      if (this.hidden.has(i)) return;
      const th = element("th", column.className ?? "", tr);
      th.scope = "col";
      // On paper every column has its share of the page, so none is cut off.
      if (this.paper && column.width && widths > 0) th.style.width = `${(100 * column.width) / widths}%`;
      const button = element("button", "sort", th);
      button.type = "button";
      // A narrow heading breaks where its caption says, and else only
      // between words, never inside one.
      for (const [n, part] of column.caption.split("\n").entries()) {
        if (n > 0) element("br", "", button);
        // Each word kept whole on its line, in every engine.
        for (const [w, word] of words(part).entries()) {
          if (w > 0) element("wbr", "", button);
          element("span", "word", button, word);
        }
      }
      if (column.tip) th.title = column.tip;
      if (i === this.sortColumn) th.setAttribute("aria-sort", this.ascending ? "ascending" : "descending");
      button.addEventListener("click", () => {
        this.ascending = this.sortColumn === i ? !this.ascending : !column.numeric;
        this.sortColumn = i;
        this.drawHead();
        this.drawBody();
      });
    });
  }

  private ordered(): TableRow[] {
    if (this.sortColumn < 0) return this.rows;
    const c = this.sortColumn;
    const loose = this.rows.filter((r) => !r.fixed);
    const compare = (a: number | string, b: number | string) =>
      typeof a === "number" && typeof b === "number" ? a - b : String(a).localeCompare(String(b), "ja");
    const sorted = loose
      .map((row, i) => ({ row, i }))
      .sort((x, y) => (this.ascending ? 1 : -1) * compare(x.row.values[c], y.row.values[c]) || x.i - y.i)
      .map((x) => x.row);
    return [...sorted, ...this.rows.filter((r) => r.fixed)];
  }

  private drawBody(): void {
    const rows = document.createDocumentFragment();
    for (const row of this.ordered()) {
      const tr = document.createElement("tr");
      if (row.className) tr.className = row.className;
      row.cells.forEach((text, i) => {
        if (this.hidden.has(i)) return;
        const column = this.columns[i];
        const td = element("td", column?.numeric ? "number" : column?.className ?? "", tr, text);
        if (!column?.numeric) td.title = text;
        if (row.marked?.[i]) td.classList.add("marked");
      });
      rows.appendChild(tr);
    }
    this.body.replaceChildren(rows);
  }
}
