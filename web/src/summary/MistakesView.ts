import { element } from "../Controls";
import type { PupilDetailView } from "./Protocol";
import { SummaryPageCaptions } from "./SummaryPageCaptions";

// A pupil's wrong answers grouped by kind, each with how often and its
// newest different examples.
export class MistakesView {
  constructor(private readonly box: HTMLElement) {}

  reading(): void {
    this.box.replaceChildren();
    element("p", "", this.box, SummaryPageCaptions.mistakes.reading);
  }

  show(detail: PupilDetailView): void {
    this.box.replaceChildren();
    const m = detail.mistakes;
    element("h3", "", this.box, m.title);
    if (m.note) element("p", "", this.box, m.note);
    if (m.counted) element("p", "note", this.box, m.counted);
    for (const group of m.groups) {
      const p = element("p", "group", this.box);
      element("b", "", p, group.caption);
      p.append(`　${group.countText}`);
      if (group.examples.length === 0) continue;
      const list = element("ul", "", this.box);
      for (const e of group.examples) {
        const li = element("li", "", list, `${e.dateText}　${e.problem} = `);
        element("b", "", li, e.rightAnswer);
        li.append(SummaryPageCaptions.mistakes.instead);
        element("b", "typed", li, e.typed);
      }
    }
    if (m.unreadNote) element("p", "warn", this.box, m.unreadNote);
  }
}
