import { AnswerTyping } from "./AnswerTyping";
import { element, onRelease, pressable } from "./Controls";
import type { KeyKindName, PanelName, PressName } from "./DrillCore";
import { type Caption, type Colour, type Layout, type Lettering, letter, place, type Rect, rgb } from "./Layout";

// Return, but not the one that ends an input method's composing (Safari
// reports that one as key code 229 only).
const isReturn = (e: KeyboardEvent) => e.key === "Enter" && !e.isComposing && e.keyCode !== 229;

export interface DrillCalls {
  press(band: number, what: PressName, argument?: number): void;
  typeKey(band: number, kind: KeyKindName, text: string): void;
  openRecordViewer(): void;
  quit(): void;
}

interface SignInControls {
  band: HTMLElement;
  signIn: HTMLElement;
  name: HTMLInputElement;
  sizes: HTMLInputElement[];
}

interface BandControls extends SignInControls {
  panels: Record<PanelName, HTMLElement>;
  work: HTMLElement[];
  answer: HTMLInputElement;
  typing: AnswerTyping;
  card: HTMLElement;
  scoreLine: HTMLElement;
  prompt: HTMLElement;
  problem: HTMLElement;
  mark: HTMLElement;
  caption: HTMLElement;
}

// The drawing area of the main window on the page: the canvas with the
// heading, the two global buttons, the pictures and the three bands, each
// with its card, work controls and four panels. The canvas and the sign-in
// panels are in the page as it comes (StaticArea); the page takes them over
// at once, so that what is typed and pressed goes to the drill, and builds
// the rest from the layout table once the drill runs.
export class DrillPage {
  private readonly signIns: SignInControls[] = [];
  private readonly bands: BandControls[] = [];
  private measure: CanvasRenderingContext2D | null = null; // made at the first problem: it costs the start
  private layout: Layout | null = null;
  private panelNames: PanelName[] = []; // by the drill's panel numbers

  constructor(
    readonly area: HTMLElement,
    private readonly calls: DrillCalls,
  ) {
    pressable(area.querySelector<HTMLElement>("#record-viewer-button")!, () => calls.openRecordViewer());
    pressable(area.querySelector<HTMLElement>("#quit-button")!, () => calls.quit());
    for (const b of [1, 2, 3]) {
      const band = area.querySelector<HTMLElement>(`.band[data-band="${b}"]`)!;
      const signIn = band.querySelector<HTMLElement>(".sign-in")!;
      const name = signIn.querySelector<HTMLInputElement>(".name")!;
      // Each control acts on its own finger, whatever fingers rest in other bands.
      onRelease(signIn, () => calls.press(b, "SignInPanel"), (e) => e.target === signIn);
      onRelease(name, () => name.focus());
      name.addEventListener("keydown", (e) => {
        if (isReturn(e)) calls.press(b, "SignIn");
      });
      const sizes = [...signIn.querySelectorAll<HTMLInputElement>("input[type=radio]")];
      for (const size of sizes) {
        const option = size.closest("label")!;
        pressable(option, () => (size.checked = true));
        // Nor does the option take the keyboard from the name box, as on the desktop.
        option.addEventListener("click", (e) => {
          if (e.target === option) e.preventDefault();
        });
      }
      pressable(signIn.querySelector<HTMLElement>(".start")!, () => calls.press(b, "SignIn"));
      this.signIns.push({ band, signIn, name, sizes });
    }
  }

  // The rest of the area: each band's card, work controls, level menu and
  // banners, and on a touch screen its hiragana table, which edits the name
  // by the drill's rule. The drill names its panels in the order of their numbers.
  complete(layout: Layout, panelNames: PanelName[], touch: boolean, kanaPress: (name: string, key: string) => string): void {
    this.layout = layout;
    this.panelNames = panelNames;
    for (const b of [1, 2, 3]) this.bands.push(this.makeBand(b, touch, kanaPress));
  }

  private button(parent: HTMLElement, caption: Caption | string, r: Rect, colour: Colour, lettering: Lettering | null, act: () => void): HTMLButtonElement {
    const L = this.layout!;
    const text = typeof caption === "string" ? caption : caption.text;
    const b = place(element("button", "button", parent, text), r) as HTMLButtonElement;
    b.type = "button";
    b.style.background = rgb(colour);
    letter(b, L, lettering ?? (caption as Caption).lettering);
    pressable(b, act);
    return b;
  }

  private makeBand(b: number, touch: boolean, kanaPress: (name: string, key: string) => string): BandControls {
    const L = this.layout!;
    const i = b - 1;
    const { band, signIn, name, sizes } = this.signIns[i];
    const C = L.captions;
    const press = (what: PressName, argument = 0) => () => this.calls.press(b, what, argument);

    // The card drawn on the canvas.
    const card = place(element("div", "card", null), L.cardPlace);
    card.style.borderRadius = `${L.cardCornerDiameter / 2}px`;
    card.hidden = true;
    const text = (at: [number, number]) => {
      const t = element("div", "card-text", null);
      t.style.left = `${at[0]}px`;
      t.style.top = `${at[1]}px`;
      t.hidden = true;
      return t;
    };
    const scoreLine = text(L.scoreLineAt);
    const prompt = text(L.promptAt);
    const problem = text(L.problemAt);
    // Named for the one-band layout's stylesheet, which places them anew.
    scoreLine.classList.add("score-line");
    prompt.classList.add("prompt");
    problem.classList.add("problem");
    const mark = text(L.markAt);
    mark.classList.add("mark");
    mark.style.color = rgb(L.markRed);

    // The work controls, hidden until the first level starts.
    const keypad = place(element("div", "keypad", null), L.keypadPlace);
    for (let d = 0; d <= 9; ++d) this.button(keypad, String(d), [L.digitKeyPitch * d, 0, ...L.keySize], L.paleGreen, L.digitKeyLettering, press("Digit", d));
    this.button(keypad, C.pointKey, L.pointKeyPlace, L.paleGreen, null, press("Point"));
    this.button(keypad, C.clearKey, L.clearKeyPlace, L.paleGreen, null, press("Clear"));
    const work = element("div", "", null);
    const check = this.button(work, C.checkButton, L.checkButtonPlace, L.paleGreen, null, press("Check"));
    const previous = this.button(work, C.previousAnswerButton, L.previousAnswerPlace, L.paleGreen, null, press("PreviousAnswer"));
    const menu = this.button(work, C.menuButton, L.menuButtonPlace, L.paleBlue, null, press("Menu"));
    const answer = place(element("input", "answer", null), L.answerBoxPlace) as HTMLInputElement;
    answer.type = "text";
    answer.inputMode = "decimal";
    answer.autocomplete = "off";
    answer.setAttribute("aria-label", `解答 ${b}`);
    letter(answer, L, L.answerBoxLettering);
    onRelease(answer, () => {
      answer.focus();
      press("AnswerBox")();
    });
    const typing = new AnswerTyping(answer, (kind, text) => this.calls.typeKey(b, kind, text));
    // Return checks, as on the desktop.
    answer.addEventListener("keydown", (e) => {
      if (isReturn(e)) press("Check")();
    });
    const workControls = [keypad, check, previous, answer];
    for (const w of workControls) w.hidden = true;
    menu.classList.add("work", "menu");
    check.classList.add("check");
    previous.classList.add("previous-answer");

    // The panels below the sign-in panel and above it.
    const panel = (className: string, size: [number, number]) => place(element("div", `panel ${className}`, null), [...L.panelAt, ...size]);
    const levelMenu = panel("level-menu", L.panelSize);
    L.levelButtons.forEach((lb, k) => {
      const left = b === 1 && k === 7 ? L.band1Level8Left : lb.left;
      this.button(levelMenu, L.levelCaptions[k], [left, lb.top, L.levelButtonWidth, lb.height], L.levelColours[i], L.levelButtonLettering, press("Level", k + 1));
    });

    if (touch) this.makeKanaTable(signIn, name, kanaPress);

    const perfect = panel("banner perfect", L.bannerSize);
    place(element("img", "banner-picture", perfect), [...L.perfectPictureAt, ...L.perfectPictureSize]).setAttribute("src", "artwork/banner_perfect.svg");
    this.button(perfect, C.perfectBannerMenuButton, [...L.perfectMenuButtonAt[i], ...L.perfectMenuButtonSize], L.paleGreen, null, press("PerfectBannerMenu"));
    perfect.hidden = true;

    const end = panel("banner end", L.bannerSize);
    place(element("img", "banner-picture", end), [...L.endPictureAt, ...L.endPictureSize]).setAttribute("src", "artwork/banner_end.svg");
    const caption = letter(element("div", "caption", end, C.endBannerCaption.text), L, C.endBannerCaption.lettering);
    caption.style.left = `${L.captionAt[i][0]}px`;
    caption.style.top = `${L.captionAt[i][1]}px`;
    caption.style.minHeight = `${L.captionSize[1]}px`;
    this.button(end, C.endBannerMenuButton, [L.endMenuButtonLeft, L.endMenuButtonTop[i], ...L.endMenuButtonSize], L.paleGreen, null, press("EndBannerMenu"));
    end.hidden = true;

    for (const img of [...perfect.querySelectorAll("img"), ...end.querySelectorAll("img")]) (img as HTMLImageElement).alt = "";
    // In one step, beneath the sign-in panel in the page's order; the
    // panels' stacking is the stylesheet's.
    signIn.before(card, scoreLine, prompt, problem, mark, keypad, ...work.children, answer, levelMenu);
    band.append(perfect, end);
    return { band, signIn, name, sizes, panels: { LevelMenu: levelMenu, SignIn: signIn, PerfectBanner: perfect, EndBanner: end }, work: workControls, answer, typing, card, scoreLine, prompt, problem, mark, caption };
  }

  // The hiragana table over the sign-in panel, opened by its button beside
  // the name box, for a name without a keyboard.
  private makeKanaTable(signIn: HTMLElement, name: HTMLInputElement, kanaPress: (name: string, key: string) => string): void {
    const L = this.layout!;
    const C = L.captions;
    const table = place(element("div", "panel kana-table", signIn), [0, 0, ...L.panelSize]);
    table.hidden = true;
    const shown = letter(place(element("div", "label kana-name", table), L.kanaNamePlace), L, L.kanaNameLettering);
    const edit = (key: string) => {
      name.value = kanaPress(name.value, key);
      shown.textContent = name.value;
    };
    L.kanaColumns.forEach((column, c) => {
      [...column].forEach((key, row) => {
        if (key === "　") return;
        const colour = c + 1 === L.kanaColumns.length ? L.paleCyan : L.apricot;
        const at: Rect = [L.kanaGridAt[0] + L.kanaKeyPitch[0] * c, L.kanaGridAt[1] + L.kanaKeyPitch[1] * row, ...L.kanaKeySize];
        this.button(table, key, at, colour, L.kanaKeyLettering, () => edit(key));
      });
    });
    this.button(table, C.kanaDeleteKey, L.kanaDeletePlace, L.paleRed, null, () => edit(C.kanaDeleteKey.text));
    this.button(table, C.kanaDoneKey, L.kanaDonePlace, L.paleGreen, null, () => (table.hidden = true));
    this.button(signIn, C.kanaButton, L.kanaButtonPlace, L.kanaButtonColour, null, () => {
      shown.textContent = name.value;
      name.blur(); // the on-screen keyboard has nothing to do under the table
      table.hidden = false;
    }).classList.add("kana-button");
  }

  private band(b: number): BandControls {
    return this.bands[b - 1];
  }

  // Only a click or a tap puts the keyboard into a box: once the box is
  // covered (a banner, the level menu) or hidden, the keyboard goes nowhere
  // until a box is taken again, as on the desktop.
  private settleFocus(b: number): void {
    const c = this.band(b);
    const { SignIn: signIn, PerfectBanner: perfect, EndBanner: end } = c.panels;
    const nameBoxCovered = signIn.hidden || !perfect.hidden || !end.hidden;
    const answerBoxCovered = c.answer.hidden || Object.values(c.panels).some((p) => !p.hidden);
    if (document.activeElement === c.name && nameBoxCovered) c.name.blur();
    if (document.activeElement === c.answer && answerBoxCovered) c.answer.blur();
  }

  // The drill's view, called from its WebAssembly.
  showPanel(b: number, panel: number, shown: boolean): void {
    this.band(b).panels[this.panelNames[panel]].hidden = !shown;
    this.settleFocus(b);
  }
  showWorkControls(b: number, shown: boolean): void {
    for (const w of this.band(b).work) w.hidden = !shown;
    this.settleFocus(b);
  }
  pupilName(b: number): string {
    return this.signIns[b - 1].name.value;
  }
  chosenSetSize(b: number): number {
    const chosen = this.signIns[b - 1].sizes.find((r) => r.checked);
    return chosen ? Number(chosen.value) : 0;
  }
  focusNameBox(b: number): void {
    this.signIns[b - 1].name.focus();
  }
  showProblemCard(b: number, scoreLine: string, prompt: string, problem: string): void {
    const c = this.band(b);
    const L = this.layout!;
    c.card.hidden = false;
    for (const [el, text] of [[c.scoreLine, scoreLine], [c.prompt, prompt], [c.problem, problem]] as const) {
      el.textContent = text;
      el.hidden = false;
    }
    c.mark.hidden = true;
    this.measure ??= document.createElement("canvas").getContext("2d")!;
    this.measure.font = getComputedStyle(c.problem).font;
    const width = Math.round(this.measure.measureText(problem).width);
    c.answer.style.left = `${L.problemAt[0] + width + L.answerBoxGap}px`;
    c.answer.style.top = `${L.answerBoxTopBesideProblem}px`;
    c.typing.set("");
    this.highlightAnswerBox(b);
  }
  showMark(b: number, right: boolean): void {
    const m = this.band(b).mark;
    m.textContent = right ? this.layout!.rightMark : this.layout!.wrongMark;
    m.hidden = false;
  }
  hideMark(b: number): void {
    this.band(b).mark.hidden = true;
  }
  answerText(b: number): string {
    return this.band(b).typing.text();
  }
  setAnswerText(b: number, text: string): void {
    this.band(b).typing.set(text);
  }
  highlightAnswerBox(b: number): void {
    this.band(b).answer.style.background = rgb(this.layout!.newProblemPink);
  }
  setEndBannerCaption(b: number, text: string): void {
    this.band(b).caption.textContent = text;
  }
}
