// The window's places, sizes, colours and captions, as the drill's
// WebAssembly hands them over from the desktop's own layout table.
export type Rect = [number, number, number, number];
export type Point = [number, number];
export type Size = [number, number];
export type Colour = [number, number, number];

export interface Layout {
  windowOuterSize: Size;
  windowBackground: Colour;
  canvasAt: Point;
  canvasSize: Size;
  canvasBackground: Colour;
  paleGreen: Colour;
  paleCyan: Colour;
  paleRed: Colour;
  paleBlue: Colour;
  apricot: Colour;
  headingPlace: Rect;
  recordViewerButtonPlace: Rect;
  quitButtonPlace: Rect;
  pictures: { artwork: string; place: Rect }[];
  bandPitch: number;
  bandSize: Size;
  bandOrigins: Point[];
  keypadPlace: Rect;
  digitKeyPitch: number;
  keySize: Size;
  pointKeyPlace: Rect;
  clearKeyPlace: Rect;
  checkButtonPlace: Rect;
  previousAnswerPlace: Rect;
  menuButtonPlace: Rect;
  answerBoxPlace: Rect;
  newProblemPink: Colour;
  cardPlace: Rect;
  cardCornerDiameter: number;
  scoreLineAt: Point;
  promptAt: Point;
  problemAt: Point;
  answerBoxGap: number;
  answerBoxTopBesideProblem: number;
  markAt: Point;
  markSquare: number;
  markRed: Colour;
  panelAt: Point;
  panelSize: Size;
  bannerSize: Size;
  levelButtons: { left: number; top: number; height: number }[];
  levelCaptions: string[];
  levelButtonWidth: number;
  band1Level8Left: number;
  levelColours: Colour[];
  signInPromptPlace: Rect;
  nameBoxPlace: Rect;
  setSizeFrameAt: Point[];
  setSizeFrameSize: Size;
  setSizeOptions: { caption: string; place: Rect; size: number }[];
  startButtonTop: number[];
  startButtonLeft: number;
  startButtonSize: Size;
  kanaButtonPlace: Rect;
  kanaGridAt: Point;
  kanaKeySize: Size;
  kanaKeyPitch: Size;
  kanaColumns: string[];
  kanaNamePlace: Rect;
  kanaDeletePlace: Rect;
  kanaDonePlace: Rect;
  perfectPictureSize: Size;
  perfectPictureAt: Point;
  endPictureSize: Size;
  endPictureAt: Point;
  captionAt: Point[];
  captionSize: Size;
  endMenuButtonTop: number[];
  endMenuButtonLeft: number;
  endMenuButtonSize: Size;
  perfectMenuButtonAt: Point[];
  perfectMenuButtonSize: Size;
}

export const rgb = (c: Colour): string => `rgb(${c[0]}, ${c[1]}, ${c[2]})`;

// The faces of the desktop's font table, by the names a school's devices
// have (Windows, macOS and iPadOS, ChromeOS and Linux with the IPA fonts).
export const MINCHO = '"ＭＳ Ｐ明朝", "MS PMincho", "IPAPMincho", "IPAexMincho", "Hiragino Mincho ProN", "Yu Mincho", "Noto Serif CJK JP", "Noto Serif JP", serif';
export const GOTHIC = '"ＭＳ ゴシック", "MS Gothic", "IPAGothic", "Osaka-Mono", "Noto Sans Mono CJK JP", "Noto Sans CJK JP", monospace';
export const PGOTHIC = '"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "Hiragino Sans", "Yu Gothic", "Noto Sans CJK JP", sans-serif';

// Places an element at a rectangle of its container.
export function place(el: HTMLElement, r: Rect): HTMLElement {
  el.style.left = `${r[0]}px`;
  el.style.top = `${r[1]}px`;
  el.style.width = `${r[2]}px`;
  el.style.height = `${r[3]}px`;
  return el;
}

export function font(el: HTMLElement, family: string, points: number, bold: boolean): HTMLElement {
  el.style.fontFamily = family;
  el.style.fontSize = `${points}pt`;
  el.style.fontWeight = bold ? "bold" : "normal";
  return el;
}
