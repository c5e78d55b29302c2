import {
  BarController,
  BarElement,
  CategoryScale,
  Chart,
  Filler,
  Legend,
  LinearScale,
  LineController,
  LineElement,
  PointElement,
  Title,
  Tooltip,
  type ChartConfiguration,
} from "chart.js";

// Only the parts of Chart.js the two charts use are bundled.
Chart.register(BarController, BarElement, CategoryScale, LinearScale, LineController, LineElement, PointElement, Filler, Legend, Title, Tooltip);

export const palette = {
  firstTry: "#3fa35b", // ○
  later: "#f0b429", // △
  wrongThrice: "#e0554f", // ×
  band: "rgba(46, 134, 193, 0.24)",
  median: "#1b4f72",
  pupil: "#d35400",
};

// A chart in a box of its own: drawn again in place when its figures change
// (each box keeps one kind of chart).
// On paper it has a fixed size (responsive off), set by the caller.
export class ChartBox {
  readonly box: HTMLElement;
  private chart: Chart | null = null;

  // Without a size the chart fills its box and follows it; with one (for
  // paper) it keeps that size, drawn at twice the pixels.
  constructor(parent: HTMLElement, className: string, private readonly size: { width: number; height: number } | null = null) {
    this.box = document.createElement("div");
    this.box.className = `chart ${className}`;
    parent.appendChild(this.box);
    // A chart on the screen is hidden while the page prints; WebKit leaves
    // its canvas blank afterwards, so it is drawn again.
    if (!size) addEventListener("afterprint", () => requestAnimationFrame(() => this.redraw()));
  }

  // Drawn again at its box's size, with its figures.
  redraw(): void {
    if (!this.chart) return;
    this.chart.resize();
    this.chart.update("none");
  }

  draw(config: ChartConfiguration): void {
    config.options = {
      ...config.options,
      animation: false,
      // Room for a point at 100 % and the last day's, drawn whole.
      layout: { padding: { top: 8, right: 8 } },
      responsive: this.size === null,
      maintainAspectRatio: false,
      devicePixelRatio: this.size === null ? undefined : 2,
    };
    if (this.chart) {
      this.chart.data = config.data;
      this.chart.options = config.options;
      this.chart.update("none");
      return;
    }
    const canvas = document.createElement("canvas");
    if (this.size) {
      canvas.width = this.size.width;
      canvas.height = this.size.height;
      canvas.style.width = `${this.size.width}px`;
      canvas.style.height = `${this.size.height}px`;
      this.box.style.setProperty("--width", `${this.size.width}px`);
    }
    this.box.replaceChildren(canvas);
    this.chart = new Chart(canvas, config);
  }

  destroy(): void {
    this.chart?.destroy();
    this.chart = null;
  }

  // The drawing as a picture in place of the chart, which is let go: a
  // report of many pupils then holds small pictures, not a canvas each.
  // Returns the picture's address, for the caller to revoke.
  async toPicture(): Promise<string | null> {
    const canvas = this.box.querySelector("canvas");
    if (!canvas || !this.size) return null;
    const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve));
    if (!blob) return null;
    const url = URL.createObjectURL(blob);
    const picture = document.createElement("img");
    picture.alt = "";
    picture.src = url;
    // As wide as the page lets it, up to its own size, in its proportions.
    picture.width = this.size.width;
    picture.height = this.size.height;
    this.destroy();
    this.box.replaceChildren(picture);
    await picture.decode().catch(() => undefined); // ready before the print begins
    return url;
  }
}

export const percentAxis = {
  min: 0,
  max: 100,
  ticks: { stepSize: 25, callback: (value: number | string) => `${value}%` },
};
