import { element } from "../Controls";
import type { SummaryView } from "./Protocol";
import { SharedCaptions } from "./SharedCaptions";

const captions = SharedCaptions.unread;

// The files and folders that could not be read at all (in red), then the
// lines that fit no record format, with their file and line number.
export class UnreadList {
  private readonly body: HTMLTableSectionElement;

  constructor(parent: HTMLElement) {
    const table = element("table", "unread", parent);
    const head = element("tr", "", element("thead", "", table));
    for (const caption of [captions.file, captions.line, captions.text]) element("th", "", head, caption);
    this.body = element("tbody", "", table);
  }

  static anything(summary: SummaryView): boolean {
    return summary.unreadFiles.length > 0 || summary.unreadableLines > 0;
  }

  show(summary: SummaryView): void {
    const rows = document.createDocumentFragment();
    for (const file of summary.unreadFiles) {
      const tr = element("tr", "unread-file", null);
      element("td", "", tr, file.path);
      element("td", "", tr, captions.wholeFile);
      element("td", "", tr, file.reason);
      rows.appendChild(tr);
    }
    for (const line of summary.unreadable) {
      const tr = element("tr", "", null);
      element("td", "", tr, line.path);
      element("td", "number", tr, String(line.line));
      element("td", "", tr, line.text);
      rows.appendChild(tr);
    }
    this.body.replaceChildren(rows);
  }
}
