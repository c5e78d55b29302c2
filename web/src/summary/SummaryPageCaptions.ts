// The texts only the summary page shows: its own ways to open records
// (folders, zips, dropping, this device), printing, naming the class of
// handed-in zips, and what it tells while it reads. Those the desktop's
// window shows too come from the C++ (SharedCaptions.ts).
export const SummaryPageCaptions = {
  open: "開く…",
  print: "印刷・PDF",
  workerFailed: "記録を読む部分を始められませんでした。",
  looking: "ファイルを探しています…",
  reading: (read: number, found: number) => `読んでいます… ${read} / ${found} ファイル`,
  // The files of a choice the browser did not hand over.
  refused: (names: string[]) => ` ・ ブラウザーが渡さなかったファイル: ${names.join("、")}`,
  preparingPrint: "印刷の用意をしています…",
  // The printed title of every class together.
  everyone: "すべてのクラス",
  opener: {
    title: "学習記録を開く",
    help: "学習記録（.REC と .dat）の入ったフォルダを選んでください。下のフォルダもまとめて読みます。記録はこの端末の外へは出ません。",
    chooseFolder: "フォルダを選ぶ",
    chooseZips: "zipファイルを選ぶ（いくつでも）",
    readFolderFiles: "フォルダのファイルを読み込む",
    dropHint: "フォルダやzipファイル（いくつでも、zipの入ったフォルダでも）をこの画面にドロップしても開けます。",
    close: "閉じる",
    lastFolder: (name: string) => `前回のフォルダ「${name}」を開く`,
    // What was opened, named for the teacher.
    zips: (count: number) => `zip ${count}個`,
    firstAndMore: (first: string) => `${first} ほか`,
  },
  classNaming: {
    field: "クラス名",
    use: "このクラス名にする",
    zipsWithoutClass: (zips: number) => ` ・ クラスのフォルダがない zip ${zips}個のクラス名: `,
  },
  period: { from: "から", to: "まで" },
  sets: {
    more: "つづきを読む",
    fromCopy: (file: string) => `写しファイル: ${file}`,
    gone: "このセットの答えはもうファイルにありません",
  },
  mistakes: {
    reading: "読んでいます…",
    // An example: what the right answer was, then what was typed instead.
    instead: " のところ ",
  },
  worker: {
    failed: (reason: string) => `読めませんでした: ${reason}`,
    noPupil: (name: string) => `${name} の記録が見つかりません`,
  },
} as const;
