import { element } from "./Controls";
import type { ReplyName } from "./DrillCore";
import { fontCss, type Layout } from "./Layout";

// The program's message box: modal (the page behind it takes no input),
// titled with the program's name, its text shown as text with its line
// breaks. Resolves with the button's answer, by the drill's name for it.
export function showMessage(host: HTMLElement, layout: Layout, text: string, yesNo: boolean): Promise<ReplyName> {
  return new Promise((resolve) => {
    const dialog = element("dialog", "message", host);
    dialog.style.font = fontCss(layout, layout.messageLettering);
    element("div", "message-title", dialog, layout.messageTitle);
    element("p", "message-text", dialog, text);
    const row = element("div", "message-buttons", dialog);
    const answer = (reply: ReplyName) => () => {
      dialog.close();
      dialog.remove();
      resolve(reply);
    };
    const B = layout.messageButtons;
    const buttons = yesNo ? ([[B.yes, "Yes"], [B.no, "No"]] as const) : ([[B.ok, "Ok"]] as const);
    const byKey = new Map<string, () => void>();
    for (const [button, reply] of buttons) {
      const b = element("button", "message-button", row, button.key ? `${button.text}(${button.key})` : button.text);
      b.type = "button";
      b.addEventListener("click", answer(reply));
      if (button.key) byKey.set(button.key.toLowerCase(), answer(reply));
    }
    // A button's letter presses it, as in the desktop's message box.
    dialog.addEventListener("keydown", (e) => {
      const press = !e.altKey && !e.ctrlKey && !e.metaKey && byKey.get(e.key.toLowerCase());
      if (!press) return;
      e.preventDefault();
      press();
    });
    // Esc answers as the window's close button does: いいえ, or OK.
    dialog.addEventListener("cancel", (e) => {
      e.preventDefault();
      answer(yesNo ? "No" : "Ok")();
    });
    dialog.showModal();
    // Return is how pupils check: a Return meant for a check must never
    // end the lesson for everyone, so いいえ has the keyboard.
    (row.lastElementChild as HTMLElement).focus();
  });
}

// After はい to the quit question: a page cannot close itself, so it says
// the drill has ended and offers to start again.
export function showClosingScreen(): void {
  document.body.replaceChildren();
  const screen = element("main", "closing", document.body);
  element("h1", "", screen, "ミルタナを終わりました。");
  element("p", "", screen, "このタブ（ウィンドウ）を閉じてください。");
  const again = element("button", "", screen, "もう一度はじめる");
  again.type = "button";
  again.addEventListener("click", () => location.reload());
}
