import { element } from "../Controls";
import type { ClassView, PupilView, SummaryView } from "./Protocol";
import { same, type Selection } from "./Selection";
import { SharedCaptions } from "./SharedCaptions";

// The classes and their pupils, each with the share right at the first
// try (red for a struggling pupil) and, under いま, who is working now:
// their level and how the set is going, and per class how many work.
export class ClassList {
  private readonly list: HTMLElement;
  private readonly head: HTMLElement;
  private rows: { selection: Selection; button: HTMLButtonElement }[] = [];

  constructor(
    parent: HTMLElement,
    private readonly choose: (selection: Selection) => void,
  ) {
    const box = element("nav", "class-list", parent);
    box.setAttribute("aria-label", SharedCaptions.classTree.names);
    this.list = element("div", "rows", box);
    this.head = element("div", "row head", null);
    element("span", "name", this.head, SharedCaptions.classTree.names);
    element("span", "share", this.head, SharedCaptions.classTree.firstTryShare);
    element("span", "now", this.head, SharedCaptions.classTree.working);
    this.list.append(this.head);
  }

  private row(selection: Selection, depth: number, name: string, share: string, red: boolean, now: string, working: boolean) {
    const button = element("button", `row depth${depth}`, this.list);
    button.type = "button";
    if (working) button.classList.add("working");
    element("span", "name", button, name).title = name;
    element("span", `share${red ? " struggling" : ""}`, button, share);
    element("span", "now", button, now);
    button.addEventListener("click", () => this.choose(selection));
    this.rows.push({ selection, button });
  }

  show(summary: SummaryView, chosen: Selection): void {
    this.list.replaceChildren(this.head);
    this.rows = [];
    const group = (c: ClassView, selection: Selection, depth: number) =>
      this.row(selection, depth, c.title, c.firstTryShare, false, c.workingText, false);
    group(summary.everyone, { kind: "all" }, 0);
    for (const c of summary.classes) {
      group(c, { kind: "class", className: c.name }, 1);
      for (const index of c.pupils) {
        const p: PupilView = summary.pupils[index];
        this.row({ kind: "pupil", className: p.className, name: p.name }, 2, p.name, p.firstTryShare, p.struggling, p.working?.text ?? "", p.working !== null);
        if (p.working) this.rows[this.rows.length - 1].button.title = p.working.since;
      }
    }
    this.mark(chosen);
  }

  mark(chosen: Selection): void {
    for (const { selection, button } of this.rows) {
      const on = same(selection, chosen);
      button.classList.toggle("chosen", on);
      button.setAttribute("aria-current", on ? "true" : "false");
    }
  }
}
