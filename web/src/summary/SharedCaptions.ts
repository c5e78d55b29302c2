import type { SummaryCaptions } from "../../../src/summaryweb/SummaryExports";

// Put in by the site's build (build.mjs), which reads it from the summary's
// WebAssembly (summary_captions).
declare const MIRUTANA_SUMMARY_CAPTIONS: SummaryCaptions;

// The captions the page shows as the desktop's window does: the C++'s
// (figures::SummaryCaptions and the tables' columns), never copied here.
export const SharedCaptions: SummaryCaptions = MIRUTANA_SUMMARY_CAPTIONS;

// A shared caption's "%1", "%2"… filled in, as Qt's arg() fills them.
export function filled(caption: string, ...parts: (string | number)[]): string {
  return caption.replace(/%(\d)/g, (place, n: string) => String(parts[Number(n) - 1] ?? place));
}
