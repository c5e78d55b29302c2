// The drill's WebAssembly module (mirutana_drill.mjs) as the page sees it:
// each call of DrillExports.cpp with its parameters, so that tsc checks
// every call the page makes (through web/src/DrillCore.ts). Kept beside the
// C++ it describes; web/tests/drill-exports.node.test.mjs fails when the
// two differ in a name, a parameter or a result, or when the built module
// has a call not declared here.

// The names of drill_numbers' lists. Their numbers are their places in the
// lists the module gives, never written in the page; the node test checks
// that these names are the module's.
export type PressName =
  | "SignIn"
  | "SignInPanel"
  | "Level"
  | "Digit"
  | "Point"
  | "Clear"
  | "AnswerBox"
  | "Check"
  | "PreviousAnswer"
  | "Menu"
  | "EndBannerMenu"
  | "PerfectBannerMenu";
export type KeyKindName = "Text" | "Backspace" | "OtherEdit";
export type PanelName = "LevelMenu" | "SignIn" | "PerfectBanner" | "EndBanner";
export type ReplyName = "Ok" | "Yes" | "No";

// drill_numbers' JSON.
export interface DrillNumbers {
  presses: PressName[]; // in the order of the numbers drill_press takes
  keyKinds: KeyKindName[]; // in the order of the numbers drill_typeKey takes
  panels: PanelName[]; // in the order of the numbers the page's showPanel is given
  replies: ReplyName[]; // in the order of the numbers the page's showMessage answers with
  setSizes: number[]; // the set sizes a pupil may choose
  firstSetSize: number; // the one a sign-in panel offers first
}

declare const text: unique symbol;
declare const owned: unique symbol;
// A UTF-8 text the module keeps for good.
export type TextPointer = number & { readonly [text]: true };
// A UTF-8 text the page frees; 0 where there is none.
export type OwnedText = number & { readonly [owned]: true };

export interface DrillExports {
  drill_layout(): TextPointer;
  drill_numbers(): TextPointer;
  drill_kanaPress(name: string, key: string): OwnedText;
  drill_start(copies: number): void;
  drill_press(band: number, what: number, argument: number): void;
  drill_typeKey(band: number, kind: number, text: string): number;
  drill_openRecordViewer(): void;
  drill_quit(): void;
  drill_timerDue(timer: number): void;
  drill_viewerNames(): OwnedText;
  drill_viewerText(name: string): OwnedText;
}

// The calls that may suspend the drill (a message on screen, a file being
// read or written): made with cwrap's async option, they answer with a promise.
export type SuspendingCall =
  | "drill_start"
  | "drill_press"
  | "drill_openRecordViewer"
  | "drill_quit"
  | "drill_timerDue"
  | "drill_viewerNames"
  | "drill_viewerText";

// What the module itself offers beside the calls (its link options in CMakeLists.txt).
export interface DrillModule {
  cwrap(
    name: keyof DrillExports,
    returns: "number" | null,
    types: readonly ("string" | "number")[],
    options?: { async: true },
  ): (...args: (string | number)[]) => unknown;
  UTF8ToString(pointer: number): string;
  _free(pointer: number): void;
}

export type CreateDrill = (options?: Record<string, unknown>) => Promise<DrillModule>;
