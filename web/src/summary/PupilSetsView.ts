import { element } from "../Controls";
import type { PupilDetailView, SetView } from "./Protocol";
import { SharedCaptions } from "./SharedCaptions";
import { SummaryPageCaptions } from "./SummaryPageCaptions";

// A pupil's sets, newest first, each opening into its problems: the right
// answer, the verdict, every attempt as typed and the seconds it took. The
// list comes a page at a time; the next page is asked for as its foot comes
// into view (or with the button there).
export class PupilSetsView {
  static readonly pageSize = 200;
  private readonly body: HTMLTableSectionElement;
  private readonly more: HTMLButtonElement;
  private readonly opened = new Set<string>();
  private shown = 0;
  private total = 0;
  private asking = false;

  constructor(
    parent: HTMLElement,
    private readonly askPage: (offset: number, count: number) => void,
  ) {
    const table = element("table", "sets", parent);
    const head = element("tr", "", element("thead", "", table));
    for (const caption of SharedCaptions.setColumns) element("th", "", head, caption);
    this.body = element("tbody", "", table);
    this.more = element("button", "more", parent, SummaryPageCaptions.sets.more);
    this.more.type = "button";
    this.more.hidden = true;
    this.more.addEventListener("click", () => this.next());
    new IntersectionObserver((seen) => seen.some((s) => s.isIntersecting) && this.next()).observe(this.more);
  }

  private next(): void {
    if (this.asking || this.shown >= this.total) return;
    this.asking = true;
    this.askPage(this.shown, PupilSetsView.pageSize);
  }

  clear(keepOpened: boolean): void {
    if (!keepOpened) this.opened.clear();
    this.body.replaceChildren();
    this.shown = 0;
    this.total = 0;
    this.asking = false;
    this.more.hidden = true;
  }

  add(detail: PupilDetailView): void {
    this.asking = false;
    if (detail.offset !== this.shown) return; // a page of an older list
    const rows = document.createDocumentFragment();
    for (const set of detail.sets) this.addSet(rows, set);
    this.body.appendChild(rows);
    this.shown += detail.sets.length;
    this.total = detail.total;
    this.more.hidden = this.shown >= this.total || detail.sets.length === 0;
  }

  private addSet(rows: DocumentFragment, set: SetView): void {
    const key = `${set.source}:${set.date}:${set.start}:${set.level}`;
    const tr = element("tr", "set", null);
    const opener = element("button", "set-opener", element("td", "", tr));
    opener.type = "button";
    opener.textContent = `${set.dateText} ${set.start}`;
    element("td", "", tr, set.levelLabel);
    element("td", set.working ? "working" : "", tr, set.result);
    element("td", "", tr, set.marks);
    element("td", "", tr);
    if (set.fromCopy) tr.title = SummaryPageCaptions.sets.fromCopy(set.source);
    else tr.title = set.source;
    rows.appendChild(tr);

    const problems = set.problems.map((p) => {
      const row = element("tr", "problem", null);
      element("td", "", row, `${p.problem} =`);
      element("td", "", row, p.rightAnswer);
      element("td", "", row, p.outcome);
      const typed = p.attempts.map((a) => `${a.typed} ${a.right ? "○" : "×"}`).join(" → ");
      element("td", p.outcome === "○" ? "" : "missed", row, typed);
      element("td", "number", row, String(p.seconds));
      return row;
    });
    if (problems.length === 0) {
      const row = element("tr", "problem", null);
      const cell = element("td", "", row, SummaryPageCaptions.sets.gone);
      cell.colSpan = 5;
      problems.push(row);
    }
    const open = (on: boolean) => {
      tr.classList.toggle("open", on);
      opener.setAttribute("aria-expanded", on ? "true" : "false");
      for (const row of problems) row.hidden = !on;
      if (on) this.opened.add(key);
      else this.opened.delete(key);
    };
    opener.addEventListener("click", () => {
      const on = !tr.classList.contains("open");
      open(on);
      if (on) tr.after(...problems.filter((row) => !row.isConnected));
    });
    if (this.opened.has(key)) {
      rows.append(...problems);
      open(true);
    } else open(false);
  }
}
