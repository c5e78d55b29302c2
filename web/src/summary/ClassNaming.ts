import { element } from "../Controls";
import type { SummaryView } from "./Protocol";
import { SummaryPageCaptions } from "./SummaryPageCaptions";

// Zips handed in without a class folder (a device's export of records/
// alone) are one class, which the teacher names once for the batch: the
// field shows the name they were given (at first the zips' common name).
export class ClassNaming {
  readonly box = element("form", "class-naming", null);
  private readonly caption = element("span", "", this.box);
  private readonly field = element("input", "", this.box);

  constructor(choose: (name: string) => void) {
    this.field.type = "text";
    this.field.setAttribute("aria-label", SummaryPageCaptions.classNaming.field);
    const button = element("button", "", this.box, SummaryPageCaptions.classNaming.use);
    button.type = "submit";
    this.box.addEventListener("submit", (e) => {
      e.preventDefault();
      const name = this.field.value.trim();
      if (name !== "") choose(name);
    });
    this.box.hidden = true;
  }

  show(summary: SummaryView): void {
    const handIns = summary.handIns;
    this.box.hidden = !handIns || handIns.withoutClass === 0;
    if (!handIns || this.box.hidden) return;
    this.caption.textContent = SummaryPageCaptions.classNaming.zipsWithoutClass(handIns.withoutClass);
    if (document.activeElement !== this.field) this.field.value = handIns.className;
  }
}
