import type { ChartConfiguration } from "chart.js";
import { ChartBox, palette, percentAxis } from "./Charts";
import type { ProgressBand, ProgressPoint } from "./Protocol";
import { SharedCaptions } from "./SharedCaptions";

const captions = SharedCaptions.progressChart;

// The first-try share over time: the median of the pupils shown with a
// band between its quartiles, and a chosen pupil's line over their class's
// band. Only days with work take room on the axis, side by side.
export class ProgressChart extends ChartBox {
  show(bands: ProgressBand[], pupil: { name: string; line: ProgressPoint[] } | null): void {
    const days = new Map<string, string>();
    for (const b of bands) days.set(b.date, b.label);
    for (const p of pupil?.line ?? []) days.set(p.date, p.label);
    const dates = [...days.keys()].sort();
    const byDate = <T extends { date: string }>(items: T[], value: (item: T) => number) => {
      const at = new Map(items.map((item) => [item.date, 100 * value(item)]));
      return dates.map((d) => at.get(d) ?? null);
    };
    const datasets: ChartConfiguration<"line">["data"]["datasets"] = [];
    if (bands.length > 0) {
      datasets.push(
        { label: "", data: byDate(bands, (b) => b.high), borderWidth: 0, pointRadius: 0, fill: false, spanGaps: true },
        {
          label: captions.middleHalf,
          data: byDate(bands, (b) => b.low),
          borderWidth: 0,
          pointRadius: 0,
          backgroundColor: palette.band,
          fill: "-1",
          spanGaps: true,
        },
        {
          label: captions.median,
          data: byDate(bands, (b) => b.median),
          borderColor: palette.median,
          backgroundColor: palette.median,
          borderWidth: 2,
          pointRadius: bands.length < 40 ? 3 : 0,
          spanGaps: true,
        },
      );
    }
    if (pupil && pupil.line.length > 0)
      datasets.push({
        label: pupil.name,
        data: byDate(pupil.line, (p) => p.share),
        borderColor: palette.pupil,
        backgroundColor: palette.pupil,
        borderWidth: 3,
        pointRadius: 4,
        spanGaps: true,
      });
    const config: ChartConfiguration<"line"> = {
      type: "line",
      data: { labels: dates.map((d) => days.get(d) ?? d), datasets },
      options: {
        scales: { y: percentAxis, x: { ticks: { autoSkip: true, maxRotation: 0 } } },
        plugins: {
          title: { display: true, text: captions.title },
          legend: { position: "bottom", labels: { filter: (item) => item.text !== "" } },
          tooltip: {
            filter: (item) => item.dataset.label !== "",
            callbacks: { label: (item) => `${item.dataset.label}：${Math.round(Number(item.raw))}%` },
          },
        },
      },
    };
    this.draw(config as ChartConfiguration);
  }
}
