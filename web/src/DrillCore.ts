// The drill's C++ (mirutana_drill.mjs), every call typed by its declaration
// beside the C++ (src/web/DrillExports.d.ts): a call by a name the drill
// has not, with arguments it does not take, or a number read as a text,
// does not compile. The numbers the calls take for a press or a key's kind
// are the drill's own, learnt from the module by name.
import type {
  DrillExports,
  DrillModule,
  DrillNumbers,
  KeyKindName,
  OwnedText,
  PressName,
  ReplyName,
  SuspendingCall,
  TextPointer,
} from "../../src/web/DrillExports";
import type { Layout } from "./Layout";

export type { CreateDrill, DrillModule, DrillNumbers, KeyKindName, PanelName, PressName, ReplyName } from "../../src/web/DrillExports";

type Call = keyof DrillExports;
type Args<K extends Call> = Parameters<DrillExports[K]>;
// A call that may suspend the drill answers once the drill has run to its end.
type Result<K extends Call> = K extends SuspendingCall ? Promise<ReturnType<DrillExports[K]>> : ReturnType<DrillExports[K]>;
type Calls = { [K in Call]: (...args: Args<K>) => Result<K> };

// The names cwrap takes for a call's parameters and result, derived from the declaration.
type TypeName<T> = T extends string ? "string" : T extends number ? "number" : never;
type Signature<K extends Call> = DrillExports[K] extends (...args: infer P) => infer R
  ? { args: { [I in keyof P]: TypeName<P[I]> }; returns: [R] extends [void] ? null : "number"; suspends: K extends SuspendingCall ? true : false }
  : never;

const S = "string";
const N = "number";
// Checked by tsc against DrillExports: a parameter added there must be added here.
const SIGNATURES: { [K in Call]: Signature<K> } = {
  drill_layout: { args: [], returns: N, suspends: false },
  drill_numbers: { args: [], returns: N, suspends: false },
  drill_kanaPress: { args: [S, S], returns: N, suspends: false },
  drill_start: { args: [N], returns: null, suspends: true },
  drill_press: { args: [N, N, N], returns: null, suspends: true },
  drill_typeKey: { args: [N, N, S], returns: N, suspends: false },
  drill_openRecordViewer: { args: [], returns: null, suspends: true },
  drill_quit: { args: [], returns: null, suspends: true },
  drill_timerDue: { args: [N], returns: null, suspends: true },
  drill_viewerNames: { args: [], returns: N, suspends: true },
  drill_viewerText: { args: [S], returns: N, suspends: true },
};

// A name's number: its place in the drill's list.
function numbering<Name extends string>(names: readonly Name[]): (name: Name) => number {
  const numbers = new Map(names.map((name, k) => [name, k]));
  return (name) => {
    const n = numbers.get(name);
    if (n === undefined) throw new Error(`the drill has no ${name}`);
    return n;
  };
}

export class DrillCore {
  private readonly calls: Calls;
  // The drill's names and numbers: its set sizes, its presses' and keys' lists.
  readonly numbers: DrillNumbers;
  private readonly pressNumber: (name: PressName) => number;
  private readonly keyKindNumber: (name: KeyKindName) => number;
  // The number a message box's answer goes back to the drill as.
  readonly replyNumber: (name: ReplyName) => number;

  constructor(private readonly module: DrillModule) {
    const calls: Partial<Record<Call, unknown>> = {};
    for (const [name, s] of Object.entries(SIGNATURES) as [Call, Signature<Call>][])
      calls[name] = module.cwrap(name, s.returns, s.args, s.suspends ? { async: true } : undefined);
    this.calls = calls as Calls;
    this.numbers = JSON.parse(this.text(this.calls.drill_numbers())) as DrillNumbers;
    this.pressNumber = numbering(this.numbers.presses);
    this.keyKindNumber = numbering(this.numbers.keyKinds);
    this.replyNumber = numbering(this.numbers.replies);
  }

  // The window's places, colours and captions.
  layout(): Layout {
    return JSON.parse(this.text(this.calls.drill_layout())) as Layout;
  }

  // The name after a press of the hiragana table's key with this caption.
  kanaPress(name: string, key: string): string {
    return this.take(this.calls.drill_kanaPress(name, key)) ?? "";
  }

  // The drill reads its settings, with copies or not.
  start(copies: boolean): Promise<void> {
    return this.calls.drill_start(copies ? 1 : 0);
  }

  press(band: number, what: PressName, argument = 0): Promise<void> {
    return this.calls.drill_press(band, this.pressNumber(what), argument);
  }

  // A key typed into a band's answer box; the text goes with a Text key only.
  typeKey(band: number, kind: KeyKindName, text: string): void {
    this.calls.drill_typeKey(band, this.keyKindNumber(kind), text);
  }

  openRecordViewer(): Promise<void> {
    return this.calls.drill_openRecordViewer();
  }

  quit(): Promise<void> {
    return this.calls.drill_quit();
  }

  timerDue(timer: number): Promise<void> {
    return this.calls.drill_timerDue(timer);
  }

  // The record viewer's list; null when the folder cannot be read.
  async viewerNames(): Promise<string[] | null> {
    const list = this.take(await this.calls.drill_viewerNames());
    return list === null ? null : list.split("\n").slice(0, -1);
  }

  // One record file as the viewer shows it.
  async viewerText(name: string): Promise<string> {
    return this.take(await this.calls.drill_viewerText(name)) ?? "";
  }

  private text(pointer: TextPointer): string {
    return this.module.UTF8ToString(pointer);
  }

  // A text the drill handed over, freed once read.
  private take(pointer: OwnedText): string | null {
    if (!pointer) return null;
    const text = this.module.UTF8ToString(pointer);
    this.module._free(pointer);
    return text;
  }
}
