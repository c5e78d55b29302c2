import { element, pressable } from "./Controls";
import { KanaEditing } from "./KanaEditing";
import { font, GOTHIC, type Layout, MINCHO, place, rgb } from "./Layout";

// A touch screen, where a pupil may have no keyboard for the name.
const TOUCH = typeof matchMedia === "function" && matchMedia("(pointer: coarse)").matches;

// What a band's control does, numbered as the drill's binding takes it.
export const enum Press {
  SignIn = 0,
  SignInPanel = 1,
  Level = 2,
  Digit = 3,
  Point = 4,
  Clear = 5,
  AnswerBox = 6,
  Check = 7,
  PreviousAnswer = 8,
  Menu = 9,
  EndBannerMenu = 10,
  PerfectBannerMenu = 11,
}

export interface DrillCalls {
  press(band: number, what: Press, argument?: number): void;
  openRecordViewer(): void;
  quit(): void;
}

interface BandControls {
  panels: HTMLElement[]; // by the drill's panel number: level menu, sign-in, perfect banner, end banner
  work: HTMLElement[];
  name: HTMLInputElement;
  sizes: HTMLInputElement[];
  answer: HTMLInputElement;
  card: HTMLElement;
  scoreLine: HTMLElement;
  prompt: HTMLElement;
  problem: HTMLElement;
  mark: HTMLElement;
  caption: HTMLElement;
}

// The drawing area of the main window on the page: the canvas with the
// heading, the two global buttons, the pictures and the three bands, each
// with its card, work controls and four panels, laid out from the layout
// table.
export class DrillPage {
  readonly area: HTMLElement;
  private readonly bands: BandControls[] = [];
  private readonly measure = document.createElement("canvas").getContext("2d")!;

  constructor(
    private readonly layout: Layout,
    private readonly calls: DrillCalls,
    private readonly shownBands: number[],
  ) {
    const L = layout;
    this.area = element("div", "area", null);
    const outer = L.windowOuterSize;
    this.area.style.width = `${outer[0]}px`;
    this.area.style.height = `${outer[1]}px`;
    this.area.style.background = rgb(L.windowBackground);
    font(this.area, MINCHO, 26.25, true);

    const canvas = place(element("div", "canvas", this.area), [...L.canvasAt, ...L.canvasSize]);
    canvas.style.background = rgb(L.canvasBackground);
    font(canvas, GOTHIC, 24, false);

    const heading = place(element("div", "label", canvas, "つぎの問だいをしましょう。"), L.headingPlace);
    font(heading, MINCHO, 24, true).style.background = rgb(L.paleCyan);
    this.button(canvas, "学習記録を見る", L.recordViewerButtonPlace, L.paleRed, MINCHO, 15.75, true, () => calls.openRecordViewer()).id =
      "record-viewer-button";
    this.button(canvas, "終わる", L.quitButtonPlace, L.paleRed, MINCHO, 21.75, true, () => calls.quit()).id = "quit-button";

    L.pictures.forEach((p, i) => {
      if (!shownBands.includes(i + 1)) return;
      const img = place(element("img", "picture", canvas), this.bandRect(i + 1, p.place, true)) as HTMLImageElement;
      img.src = `artwork/${p.artwork}.svg`;
      img.alt = "";
    });
    for (const b of [1, 2, 3]) this.bands.push(this.makeBand(canvas, b, shownBands.includes(b)));
  }

  // A place of a picture, moved up when a band is drawn in the top band's place.
  private bandRect(band: number, r: [number, number, number, number], picture = false): [number, number, number, number] {
    const row = this.shownBands.indexOf(band);
    const shift = picture ? (row - (band - 1)) * this.layout.bandPitch : 0;
    return [r[0], r[1] + shift, r[2], r[3]];
  }

  private button(
    parent: HTMLElement,
    caption: string,
    r: [number, number, number, number],
    colour: [number, number, number],
    face: string,
    points: number,
    bold: boolean,
    act: () => void,
  ): HTMLButtonElement {
    const b = place(element("button", "button", parent, caption), r) as HTMLButtonElement;
    b.type = "button";
    b.style.background = rgb(colour);
    font(b, face, points, bold);
    pressable(b, act);
    return b;
  }

  private makeBand(canvas: HTMLElement, b: number, shown: boolean): BandControls {
    const L = this.layout;
    const i = b - 1;
    const row = Math.max(0, this.shownBands.indexOf(b));
    const origin = L.bandOrigins[row];
    const band = element("div", "band", canvas);
    band.dataset.band = String(b);
    place(band, [origin[0], origin[1], ...L.bandSize]);
    if (!shown) band.hidden = true;
    const press = (what: Press, argument = 0) => () => this.calls.press(b, what, argument);

    // The card drawn on the canvas.
    const card = place(element("div", "card", band), L.cardPlace);
    card.style.borderRadius = `${L.cardCornerDiameter / 2}px`;
    card.hidden = true;
    const text = (at: [number, number]) => {
      const t = element("div", "card-text", band);
      t.style.left = `${at[0]}px`;
      t.style.top = `${at[1]}px`;
      t.hidden = true;
      return t;
    };
    const scoreLine = text(L.scoreLineAt);
    const prompt = text(L.promptAt);
    const problem = text(L.problemAt);
    const mark = text(L.markAt);
    mark.classList.add("mark");
    mark.style.color = rgb(L.markRed);

    // The work controls, hidden until the first level starts.
    const keypad = place(element("div", "keypad", band), L.keypadPlace);
    for (let d = 0; d <= 9; ++d)
      this.button(keypad, String(d), [L.digitKeyPitch * d, 0, ...L.keySize], L.paleGreen, MINCHO, 26.25, true, press(Press.Digit, d));
    this.button(keypad, "．", L.pointKeyPlace, L.paleGreen, MINCHO, 26.25, true, press(Press.Point));
    this.button(keypad, "けす", L.clearKeyPlace, L.paleGreen, MINCHO, 14.25, true, press(Press.Clear));
    const check = this.button(band, "ﾁｪｯｸ", L.checkButtonPlace, L.paleGreen, MINCHO, 18, true, press(Press.Check));
    const previous = this.button(band, "前解答", L.previousAnswerPlace, L.paleGreen, MINCHO, 12, true, press(Press.PreviousAnswer));
    const menu = this.button(band, "メニュー", L.menuButtonPlace, L.paleBlue, GOTHIC, 15.75, true, press(Press.Menu));
    const answer = place(element("input", "answer", band), L.answerBoxPlace) as HTMLInputElement;
    answer.type = "text";
    answer.inputMode = "decimal";
    answer.autocomplete = "off";
    answer.setAttribute("aria-label", `解答 ${b}`);
    font(answer, MINCHO, 26.25, true);
    answer.addEventListener("pointerdown", press(Press.AnswerBox));
    const work = [keypad, check, previous, answer];
    for (const w of work) w.hidden = true;
    menu.classList.add("work");

    // The panels, from the bottom of the stack to the top.
    const panel = (className: string, size: [number, number]) =>
      place(element("div", `panel ${className}`, band), [...L.panelAt, ...size]);
    const levelMenu = panel("level-menu", L.panelSize);
    L.levelButtons.forEach((lb, k) => {
      const left = b === 1 && k === 7 ? L.band1Level8Left : lb.left;
      this.button(levelMenu, L.levelCaptions[k], [left, lb.top, L.levelButtonWidth, lb.height], L.levelColours[i], MINCHO, 21.75, true, press(Press.Level, k + 1));
    });

    const signIn = panel("sign-in", L.panelSize);
    signIn.style.background = rgb(L.apricot);
    signIn.addEventListener("pointerdown", (e) => {
      if (e.target === signIn) press(Press.SignInPanel)();
    });
    place(element("div", "label transparent", signIn, "ここを使う人は、名前をタイプしてください。"), L.signInPromptPlace);
    const name = place(element("input", "name", signIn), L.nameBoxPlace) as HTMLInputElement;
    name.type = "text";
    name.autocomplete = "off";
    name.setAttribute("aria-label", `名前 ${b}`);
    font(name, MINCHO, 26.25, true);
    const frame = place(element("fieldset", "set-size", signIn), [...L.setSizeFrameAt[i], ...L.setSizeFrameSize]);
    font(frame, MINCHO, 18, true).style.background = rgb(L.apricot);
    element("legend", "", frame, "出題数");
    const sizes = L.setSizeOptions.map((o) => {
      const label = place(element("label", "option", frame), o.place);
      const radio = element("input", "", label) as HTMLInputElement;
      radio.type = "radio";
      radio.name = `set-size-${b}`;
      radio.value = String(o.size);
      radio.checked = o.size === 8;
      label.append(o.caption);
      return radio;
    });
    if (TOUCH) this.makeKanaTable(signIn, name);
    this.button(signIn, "スタート", [L.startButtonLeft, L.startButtonTop[i], ...L.startButtonSize], L.paleGreen, MINCHO, 26.25, true, press(Press.SignIn));

    const perfect = panel("banner perfect", L.bannerSize);
    place(element("img", "banner-picture", perfect), [...L.perfectPictureAt, ...L.perfectPictureSize]).setAttribute("src", "artwork/banner_perfect.svg");
    this.button(perfect, "メニュー", [...L.perfectMenuButtonAt[i], ...L.perfectMenuButtonSize], L.paleGreen, MINCHO, 26.25, true, press(Press.PerfectBannerMenu));
    perfect.hidden = true;

    const end = panel("banner end", L.bannerSize);
    place(element("img", "banner-picture", end), [...L.endPictureAt, ...L.endPictureSize]).setAttribute("src", "artwork/banner_end.svg");
    const caption = element("div", "caption", end, "Label2");
    caption.style.left = `${L.captionAt[i][0]}px`;
    caption.style.top = `${L.captionAt[i][1]}px`;
    caption.style.minHeight = `${L.captionSize[1]}px`;
    this.button(end, "メニュー", [L.endMenuButtonLeft, L.endMenuButtonTop[i], ...L.endMenuButtonSize], L.paleGreen, MINCHO, 21.75, true, press(Press.EndBannerMenu));
    end.hidden = true;

    for (const img of band.querySelectorAll("img")) (img as HTMLImageElement).alt = "";
    return { panels: [levelMenu, signIn, perfect, end], work, name, sizes, answer, card, scoreLine, prompt, problem, mark, caption };
  }

  // The hiragana table over the sign-in panel, opened by its button beside
  // the name box, for a name without a keyboard.
  private makeKanaTable(signIn: HTMLElement, name: HTMLInputElement): void {
    const L = this.layout;
    const table = place(element("div", "panel kana-table", signIn), [0, 0, ...L.panelSize]);
    table.hidden = true;
    const shown = place(element("div", "label kana-name", table), L.kanaNamePlace);
    font(shown, MINCHO, 18, true);
    const edit = (text: string) => {
      name.value = text;
      shown.textContent = text;
    };
    L.kanaColumns.forEach((column, c) => {
      [...column].forEach((letter, row) => {
        if (letter === "　") return;
        const colour = c + 1 === L.kanaColumns.length ? L.paleCyan : L.apricot;
        const at: [number, number, number, number] = [L.kanaGridAt[0] + L.kanaKeyPitch[0] * c, L.kanaGridAt[1] + L.kanaKeyPitch[1] * row, ...L.kanaKeySize];
        this.button(table, letter, at, colour, MINCHO, 21.75, true, () => {
          const t = name.value;
          edit(letter === "゛" ? KanaEditing.voiced(t) : letter === "゜" ? KanaEditing.semiVoiced(t) : letter === "小" ? KanaEditing.small(t) : t + letter);
        });
      });
    });
    this.button(table, "けす", L.kanaDeletePlace, L.paleRed, MINCHO, 21.75, true, () => edit(KanaEditing.deleteLast(name.value)));
    this.button(table, "おわり", L.kanaDonePlace, L.paleGreen, MINCHO, 21.75, true, () => (table.hidden = true));
    const apricot = L.apricot;
    this.button(signIn, "あいう", L.kanaButtonPlace, [Math.round(apricot[0] / 1.1), Math.round(apricot[1] / 1.1), Math.round(apricot[2] / 1.1)], MINCHO, 15.75, true, () => {
      shown.textContent = name.value;
      name.blur(); // the on-screen keyboard has nothing to do under the table
      table.hidden = false;
    }).classList.add("kana-button");
  }

  private band(b: number): BandControls {
    return this.bands[b - 1];
  }

  // The drill's view, called from its WebAssembly.
  showPanel(b: number, panel: number, shown: boolean): void {
    this.band(b).panels[panel].hidden = !shown;
  }
  showWorkControls(b: number, shown: boolean): void {
    for (const w of this.band(b).work) w.hidden = !shown;
  }
  pupilName(b: number): string {
    return this.band(b).name.value;
  }
  chosenSetSize(b: number): number {
    const chosen = this.band(b).sizes.find((r) => r.checked);
    return chosen ? Number(chosen.value) : 0;
  }
  focusNameBox(b: number): void {
    this.band(b).name.focus();
  }
  showProblemCard(b: number, scoreLine: string, prompt: string, problem: string): void {
    const c = this.band(b);
    const L = this.layout;
    c.card.hidden = false;
    for (const [el, text] of [[c.scoreLine, scoreLine], [c.prompt, prompt], [c.problem, problem]] as const) {
      el.textContent = text;
      el.hidden = false;
    }
    c.mark.hidden = true;
    this.measure.font = getComputedStyle(c.problem).font;
    const width = Math.round(this.measure.measureText(problem).width);
    c.answer.style.left = `${L.problemAt[0] + width + L.answerBoxGap}px`;
    c.answer.style.top = `${L.answerBoxTopBesideProblem}px`;
    c.answer.value = "";
    this.highlightAnswerBox(b);
  }
  showMark(b: number, right: boolean): void {
    const m = this.band(b).mark;
    m.textContent = right ? "○" : "×";
    m.hidden = false;
  }
  hideMark(b: number): void {
    this.band(b).mark.hidden = true;
  }
  answerText(b: number): string {
    return this.band(b).answer.value;
  }
  setAnswerText(b: number, text: string): void {
    this.band(b).answer.value = text;
  }
  highlightAnswerBox(b: number): void {
    this.band(b).answer.style.background = rgb(this.layout.newProblemPink);
  }
  setEndBannerCaption(b: number, text: string): void {
    this.band(b).caption.textContent = text;
  }
}
