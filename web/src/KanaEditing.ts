// What the marks of the hiragana table do to the name typed so far, as the
// desktop's table does: each changes the last letter, and leaves it alone
// where it has no such form. Only forms that Windows-31J holds (no ゔ).
const PLAIN = "かきくけこさしすせそたちつてとはひふへほ";
const VOICED = "がぎぐげござじずぜぞだぢづでどばびぶべぼ";
const HALF_PLAIN = "はひふへほ";
const HALF_VOICED = "ばびぶべぼ";
const SEMI_VOICED = "ぱぴぷぺぽ";
const LARGE = "あいうえおつやゆよわ";
const SMALL = "ぁぃぅぇぉっゃゅょゎ";

function swapLast(text: string, pairs: [string, string][]): string {
  const chars = [...text];
  const last = chars.pop();
  if (last === undefined) return text;
  for (const [from, to] of pairs) {
    const i = [...from].indexOf(last);
    if (i >= 0) return chars.join("") + [...to][i];
  }
  return text;
}

export const KanaEditing = {
  voiced: (t: string) => swapLast(t, [[PLAIN, VOICED], [VOICED, PLAIN], [SEMI_VOICED, HALF_VOICED]]),
  semiVoiced: (t: string) => swapLast(t, [[HALF_PLAIN, SEMI_VOICED], [HALF_VOICED, SEMI_VOICED], [SEMI_VOICED, HALF_PLAIN]]),
  small: (t: string) => swapLast(t, [[LARGE, SMALL], [SMALL, LARGE]]),
  deleteLast: (t: string) => [...t].slice(0, -1).join(""),
};
