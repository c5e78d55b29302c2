import { element } from "../Controls";

// Tabs over panels: a row of buttons, each showing its own panel.
export class Tabs {
  private readonly bar: HTMLElement;
  private readonly tabs: { button: HTMLButtonElement; panel: HTMLElement }[] = [];
  private current = 0;

  constructor(parent: HTMLElement) {
    this.bar = element("div", "tab-bar", parent);
    this.bar.setAttribute("role", "tablist");
  }

  add(caption: string, panel: HTMLElement): number {
    const index = this.tabs.length;
    const button = element("button", "tab", this.bar, caption);
    button.type = "button";
    button.setAttribute("role", "tab");
    panel.setAttribute("role", "tabpanel");
    panel.classList.add("tab-panel");
    button.addEventListener("click", () => this.choose(index));
    this.tabs.push({ button, panel });
    this.choose(this.current);
    return index;
  }

  caption(index: number, text: string): void {
    this.tabs[index].button.textContent = text;
  }

  visible(index: number, on: boolean): void {
    this.tabs[index].button.hidden = !on;
    if (!on && this.current === index) this.choose(0);
  }

  choose(index: number): void {
    this.current = index;
    this.tabs.forEach(({ button, panel }, i) => {
      button.setAttribute("aria-selected", i === index ? "true" : "false");
      panel.hidden = i !== index;
    });
  }

  chosen(): number {
    return this.current;
  }
}
