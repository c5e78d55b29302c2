import { element } from "../Controls";
import type { PeriodChoice, SummaryView } from "./Protocol";
import { SharedCaptions } from "./SharedCaptions";
import { SummaryPageCaptions } from "./SummaryPageCaptions";

const captions = SharedCaptions.period;

// 期間: 今日, この1週間 (today and the six days before), 日付を指定 (from …
// to …, either way round) or すべて. The summary core reads the choice; the
// chooser only shows what the summary says it covers.
export class PeriodChooser {
  private readonly select: HTMLSelectElement;
  private readonly from: HTMLInputElement;
  private readonly to: HTMLInputElement;
  private readonly range: HTMLElement;

  constructor(
    parent: HTMLElement,
    private readonly chosen: (period: PeriodChoice) => void,
  ) {
    const label = element("label", "period", parent);
    element("span", "", label, captions.label);
    this.select = element("select", "", label);
    for (const [value, text] of [
      ["today", captions.today],
      ["week", captions.week],
      ["range", captions.range],
      ["all", captions.all],
    ]) {
      const option = element("option", "", this.select, text);
      option.value = value;
    }
    this.select.value = "all";
    this.range = element("span", "range", parent);
    this.from = element("input", "", this.range);
    element("span", "", this.range, "〜");
    this.to = element("input", "", this.range);
    for (const input of [this.from, this.to]) {
      input.type = "date";
      input.addEventListener("change", () => this.send());
    }
    this.from.setAttribute("aria-label", SummaryPageCaptions.period.from);
    this.to.setAttribute("aria-label", SummaryPageCaptions.period.to);
    this.range.hidden = true;
    this.select.disabled = true; // until records are open
    this.select.addEventListener("change", () => this.send());
  }

  choice(): PeriodChoice {
    const kind = this.select.value;
    if (kind === "today" || kind === "week" || kind === "all") return { kind };
    return { kind: "range", from: this.from.value || this.to.value, to: this.to.value || this.from.value };
  }

  private send(): void {
    this.range.hidden = this.select.value !== "range";
    if (this.select.value === "range" && !this.from.value && !this.to.value) return;
    this.chosen(this.choice());
  }

  // The period the summary covers, shown back; a range starts from the
  // newest day with records.
  show(summary: SummaryView): void {
    this.select.disabled = false;
    const fallback = summary.newestDay ?? summary.today;
    if (!this.from.value) this.from.value = summary.period.from ?? fallback;
    if (!this.to.value) this.to.value = summary.period.to ?? fallback;
  }

  set(kind: PeriodChoice["kind"]): void {
    this.select.value = kind;
    this.range.hidden = kind !== "range";
  }
}
