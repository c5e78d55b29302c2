import { type Caption, type Colour, fontCss, type Layout, type Lettering, type Rect, rgb } from "./Layout";
import { oneBandCss } from "./OneBandArea";

// The part of the drawing area a pupil needs first, written into the page
// when the site is built: the canvas with its heading, its two buttons and
// pictures, and each band's sign-in panel. The name boxes take typing as
// soon as the browser has read the page; the page's script attaches the
// drill to them when its WebAssembly runs. The places and captions come
// from the drill's layout table; CSS holds them, as the page's security
// policy forbids styles written in the markup.
export function staticArea(L: Layout, firstSetSize: number): { html: string; css: string } {
  const rules: string[] = [];
  const rule = (selector: string, declarations: Record<string, string | undefined>) =>
    rules.push(
      `${selector}{${Object.entries(declarations)
        .filter(([, v]) => v !== undefined)
        .map(([k, v]) => `${k}:${v}`)
        .join(";")}}`,
    );
  const at = (r: Rect) => ({ left: `${r[0]}px`, top: `${r[1]}px`, width: `${r[2]}px`, height: `${r[3]}px` });
  const font = (l: Lettering) => fontCss(L, l);

  rule(".area", { width: `${L.windowOuterSize[0]}px`, height: `${L.windowOuterSize[1]}px`, background: rgb(L.windowBackground), font: font(L.windowLettering) });
  rule(".canvas", { ...at([...L.canvasAt, ...L.canvasSize]), background: rgb(L.canvasBackground), font: font(L.canvasLettering) });
  rule("#heading", { ...at(L.headingPlace), font: font(L.captions.heading.lettering), background: rgb(L.paleCyan) });
  rule("#record-viewer-button", { ...at(L.recordViewerButtonPlace), font: font(L.captions.recordViewerButton.lettering), background: rgb(L.paleRed) });
  rule("#quit-button", { ...at(L.quitButtonPlace), font: font(L.captions.quitButton.lettering), background: rgb(L.paleRed) });
  L.pictures.forEach((p, i) => rule(`#picture-${i + 1}`, at(p.place)));

  // One band on a pupil's own device: band 1 alone, its places in
  // OneBandArea; the page's script sizes the area to the screen.
  rule('.area.one-band .band:not([data-band="1"]), .area.one-band .picture:not(#picture-1)', { display: "none" });
  // The record viewer, as large as the window, takes the whole area while it is open.
  rule(".area.one-band.viewing", { height: `${L.windowOuterSize[1]}px` });

  rule(".band", { width: `${L.bandSize[0]}px`, height: `${L.bandSize[1]}px` });
  // A panel's thin frame line, one pixel inside its edge, as the window draws it.
  const frame = (c: Colour) => `inset 0 0 0 1px ${rgb(c)}`;
  rule(".sign-in", { ...at([...L.panelAt, ...L.panelSize]), background: rgb(L.apricot), "box-shadow": frame(L.signInPanelFrame) });
  rule(".level-menu, .banner", { "box-shadow": frame(L.panelFrame) });
  rule(".sign-in-prompt", { ...at(L.signInPromptPlace), font: font(L.captions.signInPrompt.lettering) });
  rule(".name", { ...at(L.nameBoxPlace), font: font(L.nameBoxLettering) });
  // The frame's etched line lies below the room for its caption, which
  // stands on the line; the options' places are the frame's own.
  const room = L.setSizeFrameTitleRoom;
  const border = L.setSizeFrameBorder;
  rule(".set-size", {
    width: `${L.setSizeFrameSize[0]}px`,
    height: `${L.setSizeFrameSize[1] - room}px`,
    "margin-top": `${room}px`,
    "border-width": `${border}px`,
    font: font(L.captions.setSizeFrame.lettering),
    background: rgb(L.apricot),
  });
  rule(".set-size legend", { top: `${-room - border}px`, left: `${L.setSizeFrameTitleLeft - border}px`, padding: `0 ${L.setSizeFrameTitlePadding}px` });
  rule(".set-size .option", { font: font(L.setSizeOptionLettering) });
  rule(".set-size .option input", { width: `${L.setSizeOptionMark}px`, height: `${L.setSizeOptionMark}px` });
  L.setSizeOptions.forEach((o) => rule(`.option.size-${o.size}`, at([o.place[0] - border, o.place[1] - room - border, o.place[2], o.place[3]])));
  rule(".start", { font: font(L.captions.startButton.lettering), background: rgb(L.paleGreen), width: `${L.startButtonSize[0]}px`, height: `${L.startButtonSize[1]}px`, left: `${L.startButtonLeft}px` });

  const text = (s: string) => s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
  const button = (id: string, className: string, c: Caption) => `<button type="button" class="button${className}" id="${id}">${text(c.text)}</button>`;
  // The pictures' files are asked for by the page's script once the name
  // boxes take typing: drawing them would hold the script back.
  const pictures = L.pictures.map((p, i) => `<img class="picture" id="picture-${i + 1}" data-src="artwork/${text(p.artwork)}.svg" alt="">`).join("");
  const bands = [1, 2, 3]
    .map((b) => {
      const i = b - 1;
      rule(`.band[data-band="${b}"]`, { left: `${L.bandOrigins[i][0]}px`, top: `${L.bandOrigins[i][1]}px` });
      rule(`.band[data-band="${b}"] .set-size`, { left: `${L.setSizeFrameAt[i][0]}px`, top: `${L.setSizeFrameAt[i][1]}px` });
      rule(`.band[data-band="${b}"] .start`, { top: `${L.startButtonTop[i]}px` });
      const options = L.setSizeOptions
        .map((o) => `<label class="option size-${o.size}"><input type="radio" name="set-size-${b}" value="${o.size}"${o.size === firstSetSize ? " checked" : ""}>${text(o.caption)}</label>`)
        .join("");
      return (
        `<div class="band" data-band="${b}"><div class="panel sign-in">` +
        `<div class="label transparent sign-in-prompt">${text(L.captions.signInPrompt.text)}</div>` +
        `<input type="text" class="name" autocomplete="off" aria-label="名前 ${b}">` +
        `<fieldset class="set-size"><legend>${text(L.captions.setSizeFrame.text)}</legend>${options}</fieldset>` +
        button(`start-${b}`, " start", L.captions.startButton) +
        `</div></div>`
      );
    })
    .join("");
  const html =
    // Its sizes for the page's script, which scales it without asking the
    // browser to lay the page out first.
    `<div class="area" id="area" data-width="${L.windowOuterSize[0]}" data-height="${L.windowOuterSize[1]}" ` +
    `data-upright="${L.oneBand.upright.least.join("x")}" data-sideways="${L.oneBand.sideways.least.join("x")}"><div class="canvas">` +
    `<div class="label" id="heading">${text(L.captions.heading.text)}</div>` +
    button("record-viewer-button", "", L.captions.recordViewerButton) +
    button("quit-button", "", L.captions.quitButton) +
    pictures +
    bands +
    `</div></div>` +
    // The drill's captions that the settings screen names: it shows without
    // the drill, and without the area (writtenCaptions).
    `<div hidden id="drill-captions" data-summary-link="${text(L.summaryLink)}" ` +
    `data-record-viewer-button="${text(L.captions.recordViewerButton.text)}"></div>`;
  return { html, css: rules.join("\n") + "\n" + oneBandCss(L) };
}

// The drill's captions written beside the area above, for a screen of the
// page that shows without the drill's layout table.
export function writtenCaptions(): { summaryLink: string; recordViewerButton: string } {
  const held = document.getElementById("drill-captions")?.dataset;
  return { summaryLink: held?.summaryLink ?? "", recordViewerButton: held?.recordViewerButton ?? "" };
}
