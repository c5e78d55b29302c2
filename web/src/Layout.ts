// The window's places, sizes, colours, captions and lettering, as the
// drill's WebAssembly hands them over from the desktop's own tables.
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
  panelFrame: Colour; // the thin line inside a white panel's edge
  signInPanelFrame: Colour;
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
  setSizeFrameBorder: number;
  setSizeFrameTitleRoom: number;
  setSizeFrameTitleLeft: number;
  setSizeFrameTitlePadding: number;
  setSizeOptionMark: number;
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
  kanaButtonColour: Colour;
  recordViewerSize: Size;
  recordTextPlace: Rect;
  recordBackButtonPlace: Rect;
  recordListPlace: Rect;
  faces: { families: string[]; serif: boolean; fixedPitch: boolean }[];
  windowTitle: string;
  rightMark: string;
  wrongMark: string;
  windowLettering: Lettering;
  canvasLettering: Lettering;
  digitKeyLettering: Lettering;
  answerBoxLettering: Lettering;
  levelButtonLettering: Lettering;
  nameBoxLettering: Lettering;
  setSizeOptionLettering: Lettering;
  kanaKeyLettering: Lettering;
  kanaNameLettering: Lettering;
  recordTextLettering: Lettering;
  messageLettering: Lettering;
  messageTitle: string;
  messageButtons: Record<"ok" | "yes" | "no", { text: string; key: string }>;
  captions: Record<CaptionName, Caption>;
  oneBand: { upright: OneBandPlaces; sideways: OneBandPlaces; keyCells: Point[]; uprightPanels: UprightPanels };
}

// One pupil's band alone, held upright or sideways; sizes in its own pixels.
export interface OneBandPlaces {
  least: Size; // the width, and the least height
  heading: Rect;
  headingPixels: number;
  recordViewerButton: Rect;
  quitButton: Rect;
  buttonPixels: number;
  picture: Rect; // no width: not shown
  bandAt: Point;
  card: Rect;
  scoreLineAt: Point;
  scoreLinePixels: number;
  promptAt: Point;
  promptPixels: number;
  problemAt: Point;
  markAt: Point;
  workAtFoot: boolean; // the work controls' places as (left, gap below, width, height)
  answerBox: Rect;
  keypad: Rect;
  keySize: Size;
  keyPitch: Size;
  checkButton: Rect;
  previousAnswerButton: Rect;
  menuButton: Rect;
  desktopPanels: boolean;
}
export interface UprightPanels {
  firstLevelButton: Rect;
  levelButtonPitch: number;
  signInPrompt: Rect;
  signInPromptPixels: number;
  nameBox: Rect;
  kanaButton: Rect;
  setSizeFrame: Rect;
  setSizeOptions: Rect[];
  startButton: Rect;
  kanaGridAt: Point;
  kanaKeySize: Size;
  kanaKeyPitch: Size;
  kanaName: Rect;
  kanaDelete: Rect;
  kanaDone: Rect;
  bannerPicture: Rect;
  caption: Rect;
  captionPixels: number;
  endMenuButton: Rect;
  perfectMenuButton: Rect;
}

// A face by its number in the table's faces, at a size in points.
export interface Lettering {
  face: number;
  points: number;
  bold: boolean;
}
export interface Caption {
  text: string;
  lettering: Lettering;
}
export type CaptionName =
  | "heading"
  | "recordViewerButton"
  | "quitButton"
  | "pointKey"
  | "clearKey"
  | "checkButton"
  | "previousAnswerButton"
  | "menuButton"
  | "signInPrompt"
  | "setSizeFrame"
  | "kanaButton"
  | "startButton"
  | "kanaDeleteKey"
  | "kanaDoneKey"
  | "perfectBannerMenuButton"
  | "endBannerMenuButton"
  | "endBannerCaption"
  | "recordViewer"
  | "recordViewerBackButton";

export const rgb = (c: Colour): string => `rgb(${c[0]}, ${c[1]}, ${c[2]})`;

// A lettering as CSS's font shorthand: the face's families in the table's
// order, then the kind of face where the device has none of them.
export function fontCss(layout: Layout, l: Lettering): string {
  const face = layout.faces[l.face];
  const generic = face.fixedPitch ? "monospace" : face.serif ? "serif" : "sans-serif";
  const families = face.families.map((f) => `"${f.replace(/["\\]/g, "")}"`).join(", ");
  return `${l.bold ? "bold" : "normal"} ${l.points}pt ${families}, ${generic}`;
}

// Places an element at a rectangle of its container.
export function place(el: HTMLElement, r: Rect): HTMLElement {
  el.style.left = `${r[0]}px`;
  el.style.top = `${r[1]}px`;
  el.style.width = `${r[2]}px`;
  el.style.height = `${r[3]}px`;
  return el;
}

export function letter(el: HTMLElement, layout: Layout, l: Lettering): HTMLElement {
  el.style.font = fontCss(layout, l);
  return el;
}
