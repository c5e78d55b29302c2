import type { Layout, OneBandPlaces, Rect } from "./Layout";

// The stylesheet of the one-band layout, for a pupil's own tablet or phone,
// from the drill's layout table: band 1 alone, placed anew for the screen
// held upright and sideways (the page's script chooses and sizes the area,
// main.ts). The page's controls carry the desktop's places in their own
// style; these rules, scoped to the layout, take precedence over them.
export function oneBandCss(L: Layout): string {
  const rules: string[] = [];
  const rule = (selector: string, declarations: Record<string, string>) =>
    rules.push(`${selector}{${Object.entries(declarations).map(([k, v]) => `${k}:${v} !important`).join(";")}}`);
  const px = (n: number) => `${n}px`;
  const at = (r: Rect) => ({ left: px(r[0]), top: px(r[1]), width: px(r[2]), height: px(r[3]) });
  // A place at the band's foot: (left, gap below, width, height).
  const atFoot = (r: Rect) => ({ left: px(r[0]), top: "auto", bottom: px(r[1]), width: px(r[2]), height: px(r[3]) });
  const fill = { left: "0", top: "0", width: "100%", height: "100%" };

  for (const [name, p] of Object.entries({ upright: L.oneBand.upright, sideways: L.oneBand.sideways }) as [string, OneBandPlaces][]) {
    const area = `.area.one-band.${name}:not(.viewing)`;
    const band = `${area} .band[data-band="1"]`;
    rule(`${area} .canvas`, fill);
    rule(`${area} #heading`, { ...at(p.heading), "font-size": px(p.headingPixels) });
    rule(`${area} #record-viewer-button`, { ...at(p.recordViewerButton), "font-size": px(p.buttonPixels) });
    rule(`${area} #quit-button`, { ...at(p.quitButton), "font-size": px(p.buttonPixels) });
    rule(`${area} #picture-1`, p.picture[2] > 0 ? at(p.picture) : { display: "none" });
    rule(band, { left: px(p.bandAt[0]), top: px(p.bandAt[1]), width: px(p.least[0] - p.bandAt[0]), height: "auto", bottom: "0" });
    rule(`${band} .card`, at(p.card));
    rule(`${band} .score-line`, { left: px(p.scoreLineAt[0]), top: px(p.scoreLineAt[1]), "font-size": px(p.scoreLinePixels) });
    rule(`${band} .prompt`, { left: px(p.promptAt[0]), top: px(p.promptAt[1]), "font-size": px(p.promptPixels) });
    rule(`${band} .problem`, { left: px(p.problemAt[0]), top: px(p.problemAt[1]) });
    rule(`${band} .mark`, { left: px(p.markAt[0]), top: px(p.markAt[1]) });
    const work = p.workAtFoot ? atFoot : at;
    rule(`${band} .answer`, work(p.answerBox));
    rule(`${band} .keypad`, work(p.keypad));
    rule(`${band} .check`, work(p.checkButton));
    rule(`${band} .previous-answer`, work(p.previousAnswerButton));
    rule(`${band} .menu`, work(p.menuButton));
    L.oneBand.keyCells.forEach(([column, row], k) =>
      rule(`${band} .keypad > .button:nth-child(${k + 1})`, at([p.keyPitch[0] * column, p.keyPitch[1] * row, ...p.keySize])),
    );
    // The panels cover the whole band, as they cover the work controls.
    rule(`${band} > .panel`, fill);
    if (!p.desktopPanels) uprightPanels(L, band, rule, at);
  }
  return rules.join("\n") + "\n";
}

function uprightPanels(
  L: Layout,
  band: string,
  rule: (selector: string, declarations: Record<string, string>) => void,
  at: (r: Rect) => Record<string, string>,
): void {
  const U = L.oneBand.uprightPanels;
  const px = (n: number) => `${n}px`;
  const shifted = (r: Rect, dy: number): Rect => [r[0], r[1] + dy, r[2], r[3]];
  L.levelButtons.forEach((_, k) => rule(`${band} .level-menu > .button:nth-child(${k + 1})`, at(shifted(U.firstLevelButton, U.levelButtonPitch * k))));
  rule(`${band} .sign-in-prompt`, { ...at(U.signInPrompt), "font-size": px(U.signInPromptPixels), "white-space": "normal", "line-height": "1.4" });
  rule(`${band} .name`, at(U.nameBox));
  rule(`${band} .kana-button`, at(U.kanaButton));
  const room = L.setSizeFrameTitleRoom;
  rule(`${band} .set-size`, { ...at([U.setSizeFrame[0], U.setSizeFrame[1], U.setSizeFrame[2], U.setSizeFrame[3] - room]) });
  L.setSizeOptions.forEach((o, k) => rule(`${band} .option.size-${o.size}`, at(U.setSizeOptions[k])));
  rule(`${band} .start`, at(U.startButton));
  // The hiragana table turned: each of the desktop's columns is a row.
  rule(`${band} .kana-table`, { left: "0", top: "0", width: "100%", height: "100%" });
  rule(`${band} .kana-name`, at(U.kanaName));
  let child = 2; // after the name shown
  L.kanaColumns.forEach((column, c) =>
    [...column].forEach((key, k) => {
      if (key === "　") return;
      rule(`${band} .kana-table > .button:nth-child(${child++})`, at([U.kanaGridAt[0] + U.kanaKeyPitch[0] * k, U.kanaGridAt[1] + U.kanaKeyPitch[1] * c, ...U.kanaKeySize]));
    }),
  );
  rule(`${band} .kana-table > .button:nth-child(${child})`, at(U.kanaDelete));
  rule(`${band} .kana-table > .button:nth-child(${child + 1})`, at(U.kanaDone));
  rule(`${band} .banner-picture`, at(U.bannerPicture));
  rule(`${band} .caption`, { left: px(U.caption[0]), top: px(U.caption[1]), width: px(U.caption[2]), "min-height": px(U.caption[3]), "font-size": px(U.captionPixels) });
  rule(`${band} .banner.end > .button`, at(U.endMenuButton));
  rule(`${band} .banner.perfect > .button`, at(U.perfectMenuButton));
}
