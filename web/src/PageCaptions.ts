// The texts that only the web edition shows (the drill's own captions and
// messages come from its C++ layout table).
export const PageCaptions = {
  noStore: "この端末のブラウザーでは学習記録を保存できません。",
  noStoreHelp:
    "プライベートブラウズ（シークレットモード）を終えるか、ブラウザーの設定でサイトのデータの保存を許可してから、もう一度開いてください。",
  tryAgain: "もう一度ためす",
  exportZip: "すべての記録をzipで保存",
  handIn: "記録を先生にわたす",
  askClassName: "この端末のクラスの名前を入れてください（例：5年1組）。",
  ok: "OK",
  cancel: "やめる",
  shareAgain: "記録をわたす",
  handInNoRecords: "わたす記録がありません。",
  handInFailed: "記録を読み出せませんでした。",
  storeKinds: {
    private: "ブラウザーの中のファイル",
    privateSync: "ブラウザーの中のファイル（同期アクセス）",
    indexedDb: "ブラウザーの中のデータベース（IndexedDB）",
    none: "保存できる場所がありません",
  },
  kept: {
    yes: "ブラウザーは記録を消さないと約束しています。",
    no: "ブラウザーは空き容量が少ないときに記録を消すことがあります。",
    unknown: "このブラウザーは記録を消さないかどうかを知らせません。",
  },
  askToKeep: "記録を消さないようにブラウザーに頼む",
  // Around the drill's own captions (the layout table's).
  noFolderChoice: (viewerButton: string) =>
    `このブラウザーではフォルダーを選べません。記録はブラウザーの中に保存され、「${viewerButton}」からzipで取り出せます。`,
  open: (page: string) => `${page}を開く`,
} as const;
