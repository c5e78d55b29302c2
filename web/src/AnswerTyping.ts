import type { KeyKindName } from "./DrillCore";

// The edits that type text; the text comes with the event or its data.
const TYPING = new Set(["insertText", "insertReplacementText", "insertFromPaste", "insertFromPasteAsQuotation", "insertFromYank"]);
// An input method's composing, which cannot be stopped: its text is handed
// over once it is committed.
const COMPOSING = new Set(["insertCompositionText", "deleteCompositionText", "insertFromComposition"]);

// A band's answer box that edits nothing by itself: every key typed into
// it goes to the drill, which types it at the end of the text (or holds it
// while the band's mark shows, or refuses it where the band takes none),
// and the box shows what the drill sets.
export class AnswerTyping {
  private shown = "";

  constructor(
    private readonly box: HTMLInputElement,
    type: (kind: KeyKindName, text: string) => void,
  ) {
    box.addEventListener("beforeinput", (e) => {
      if (COMPOSING.has(e.inputType)) return;
      e.preventDefault();
      if (TYPING.has(e.inputType)) type("Text", e.data ?? e.dataTransfer?.getData("text/plain") ?? "");
      else type(e.inputType === "deleteContentBackward" ? "Backspace" : "OtherEdit", "");
    });
    box.addEventListener("compositionend", (e) => {
      this.restore();
      if (e.data) type("Text", e.data);
    });
    // A change the box made all the same (a composition's last step) is
    // taken back; while composing, the pupil sees what is being composed.
    box.addEventListener("input", (e) => {
      if (!(e as InputEvent).isComposing) this.restore();
    });
  }

  // The text as the drill last set it, which is what the box holds but
  // for a composition under way.
  text(): string {
    return this.shown;
  }
  set(text: string): void {
    this.shown = text;
    this.box.value = text;
  }

  private restore(): void {
    if (this.box.value !== this.shown) this.box.value = this.shown;
  }
}
