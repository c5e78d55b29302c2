import type { ChartConfiguration } from "chart.js";
import { ChartBox, palette, percentAxis } from "./Charts";
import type { LevelBar } from "./Protocol";
import { filled, SharedCaptions } from "./SharedCaptions";

const captions = SharedCaptions.levelChart;

// ○ △ × per level, each bar the level's problems as a whole (100 %); the
// tooltip tells the count of problems behind each part.
export class LevelChart extends ChartBox {
  show(bars: LevelBar[]): void {
    const part = (label: string, color: string, count: (b: LevelBar) => number) => ({
      label,
      backgroundColor: color,
      data: bars.map((b) => (b.problems > 0 ? (100 * count(b)) / b.problems : 0)),
      counts: bars.map(count),
      barPercentage: 0.6,
    });
    const config: ChartConfiguration<"bar"> = {
      type: "bar",
      data: {
        labels: bars.map((b) => String(b.level)),
        datasets: [
          part(captions.firstTry, palette.firstTry, (b) => b.firstTry),
          part(captions.later, palette.later, (b) => b.later),
          part(captions.wrongThrice, palette.wrongThrice, (b) => b.wrongThrice),
        ],
      },
      options: {
        scales: {
          x: { stacked: true, title: { display: true, text: captions.axis } },
          y: { stacked: true, ...percentAxis },
        },
        plugins: {
          title: { display: true, text: captions.title },
          legend: { position: "bottom" },
          tooltip: {
            callbacks: {
              label: (item) => {
                const counts = (item.dataset as unknown as { counts: number[] }).counts;
                return filled(captions.tip, item.label, item.dataset.label ?? "", counts[item.dataIndex]);
              },
            },
          },
        },
      },
    };
    this.draw(config as ChartConfiguration);
  }
}
