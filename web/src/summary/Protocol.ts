// What the teacher's summary page and its reading worker say to each other.
// The worker lists and reads the record files and asks the C++ summary core
// (WebAssembly) for every figure and text below; the page only shows them.
// Dates are local days written "2026-06-15"; shares are 0..1.
// The worker is the site's summary-worker.js, a module worker:
//   new Worker("summary-worker.js", { type: "module" })
// Fields marked "added" came with the reading side, beside the ones agreed.

export type PeriodChoice =
  | { kind: "today" }
  | { kind: "week" } // the last seven days, today among them
  | { kind: "all" }
  | { kind: "range"; from: string; to: string };

// Where the records come from.
export type Source =
  // A folder chosen with the File System Access API: followed, looked at
  // again every few seconds, only changed files read again.
  | { kind: "directory"; handle: FileSystemDirectoryHandle }
  // This device's own drill records, in the browser's private storage:
  // followed like a folder. Where the drill keeps them in the browser's
  // database instead, they come as files (records/…, copies/…), as read
  // when the teacher opened them.
  | { kind: "private"; files?: { path: string; file: File }[] }
  // A dropped or chosen folder (or several): each file with its path
  // relative to what was dropped, "/" between parts.
  // coming (added): the paths of more files of the same choice, in order,
  // that follow in "more" requests after the open. The browser takes a
  // while to hand each file to another thread, so a large choice is handed
  // over a few hundred files at a time while the worker reads those it has.
  | { kind: "files"; files: { path: string; file: File }[]; coming?: string[] }
  // Zips, one or many, read as one folder: devices' hand-ins (their class
  // folder: 5年1組/records/…), devices' exports (records/… alone: the class
  // the teacher names, "className"), or a zip of folders. `path`: the zip's
  // name, with the folder it was found in when a folder of zips was opened.
  | { kind: "zips"; files: { path: string; file: File }[] }
  // One zip: read as the zips above.
  | { kind: "zip"; file: File };

// Page to worker.
export type Request =
  // chooseToday (added by the reading side): as the desktop does, the
  // period opens on today when the records have sets of today, else on all
  // days; `period` is then not used.
  | { kind: "open"; source: Source; period: PeriodChoice; chooseToday?: boolean }
  | { kind: "period"; period: PeriodChoice }
  | { kind: "rescan" } // the teacher's 読み直す
  | { kind: "pupil"; className: string; name: string; offset: number; count: number }
  | { kind: "csv" }
  // The class of the zips without a class folder, named by the teacher ("": the zips' common name).
  | { kind: "className"; name: string }
  // added: the next files of the choice opened last (Source "files", coming)
  | { kind: "more"; files: { path: string; file: File }[] };

// Worker to page.
export type Reply =
  // Files read out of files found; comes only before a summary (a look of
  // a followed source with nothing to read is quiet but for "status").
  // all (added): every file found is read; the figures are being summed.
  | { kind: "progress"; read: number; found: number; all?: boolean }
  // coreBytes (added): the size of the summary core's WebAssembly memory,
  // which the worker holds (it grows, and is never given back)
  | { kind: "summary"; view: SummaryView; coreBytes?: number }
  // added: after a look at a followed source that brought nothing new, the
  // status line alone (it tells when the source was last looked at)
  | { kind: "status"; status: string; warn: boolean }
  | { kind: "pupil"; view: PupilDetailView }
  | { kind: "csv"; bytes: ArrayBuffer; fileName: string }
  | { kind: "error"; message: string };

export interface FigureColumnView {
  caption: string; // "\n" where a narrow heading breaks
  tip: string;
  firstTryShare: boolean; // the column where a struggling pupil is marked
  width: number; // added: its share of a printed page's width, as the desktop's PDF
}

// A pupil's or a class's figures at one level (level 0: all levels).
export interface LevelRow {
  level: number;
  label: string; // "レベル3", "全レベル"
  cells: string[]; // one per column of SummaryView.columns
  values: number[]; // the same, for sorting; −1 where there is nothing
  struggling: boolean;
}

// A bar of the level chart: ○, △ and × as shares of the level's problems.
export interface LevelBar {
  level: number;
  label: string;
  problems: number;
  firstTry: number;
  later: number;
  wrongThrice: number;
}

// The class's first-try share over time: median and quartiles per day.
export interface ProgressBand {
  date: string;
  label: string; // the date as the chart names it
  low: number;
  median: number;
  high: number;
  problems: number;
}

export interface ProgressPoint {
  date: string;
  label: string;
  share: number;
  problems: number;
}

export interface StruggleRow {
  className: string;
  level: number;
  levelLabel: string;
  pupils: number;
  struggling: number;
  strugglingShare: number;
  problems: number;
  firstTryShare: string; // "83.3%", "" without problems
  wrongThriceShare: string;
  medianSeconds: string;
  decimalPointErrors: number;
  names: string[];
  pupilsText: string; // added: "28人"
  strugglingText: string; // added: "3人"
  namesText: string; // added: the names with "、" between them, as the desktop's table
  // added: for sorting, the figures of the level, pupils, struggling (their
  // share), problems, ○ share, × share, median seconds and decimal point
  // columns; −1 where there is nothing
  values: number[];
}

export interface WorkingView {
  level: number;
  text: string; // "▶レベル3 ○2△0×1"
  since: string; // "9:05 から解いています"
}

export interface PupilView {
  className: string;
  name: string;
  firstTryShare: string; // all levels, "" without problems
  struggling: boolean;
  working: WorkingView | null;
  levelRuns: string; // added: the levels worked, "1,3〜10", as the desktop's list of pupils
  keyFigures: string; // the line of key figures under the title
  levels: LevelRow[]; // the levels worked, then all levels (0) last
  sets: number; // sets in the list (PupilDetailView pages through them)
  setsCaption: string; // added: the sets tab's caption, "セットと答え（12）"
  levelBars: LevelBar[];
  line: ProgressPoint[];
}

export interface ClassView {
  name: string; // "" for every class together
  title: string; // "4年1組（28人）", "すべてのクラス（56人）"
  pupils: number[]; // indices into SummaryView.pupils
  firstTryShare: string;
  working: number; // pupils working now
  workingText: string; // added: "3人", "" when none, as the desktop's class tree
  keyFigures: string;
  levels: LevelRow[];
  struggle: StruggleRow[]; // most pupils struggling first
  levelBars: LevelBar[];
  bands: ProgressBand[];
}

export interface SummaryView {
  sourceName: string; // the folder's, the zip's or "この端末の記録"
  status: string; // what was read and when it was looked at
  warn: boolean; // the status tells of something wrong
  following: boolean; // looked at again every few seconds
  // What handed-in zips brought (null for other sources): zips opened,
  // files read, what was refused, the files handed in as differing
  // versions, and the class given to the zips without a class folder.
  handIns: {
    zips: number;
    files: number;
    refused: number;
    withoutClass: number;
    className: string;
    differing: string[];
  } | null;
  // added: choice, which of the page's four the period is (for its chooser)
  period: { label: string; from: string | null; to: string | null; choice: PeriodChoice["kind"] };
  today: string;
  newestDay: string | null;
  complete: boolean; // false: the figures lack unread files or a folder that went
  partNote: string; // "" when complete
  recordFiles: number;
  copyFiles: number;
  sets: number;
  duplicateSets: number;
  linesOutsideSets: number;
  unreadableLines: number;
  unreadCaption: string; // added: the tab's caption, "読めなかったもの（ファイル・フォルダ 1、行 3）"
  struggleNote: string; // what a struggling pupil is
  formNote: string; // added: what the written-form column counts, under the figures table
  columns: FigureColumnView[];
  everyone: ClassView;
  classes: ClassView[];
  pupils: PupilView[]; // by class, then name
  unreadFiles: { path: string; reason: string }[];
  unreadable: { path: string; line: number; text: string }[];
}

export interface AttemptView {
  typed: string; // as the pupil typed it
  right: boolean;
  seconds: number;
  mistake: string; // the kind of a wrong answer, "" for a right one
}

export interface ProblemView {
  problem: string; // "0.4 X 3"
  rightAnswer: string;
  outcome: string; // ○, △, × or —
  seconds: number;
  attempts: AttemptView[];
}

export interface SetView {
  date: string;
  dateText: string; // as the list shows it, "6/15"
  start: string; // "9:05"
  level: number;
  levelLabel: string;
  result: string; // "いま解いています", "終えた", "途中で終わった"
  marks: string; // added: "○3△1×0", the desktop's column beside the result
  working: boolean;
  finished: boolean;
  source: string; // the file, relative to the folder
  fromCopy: boolean;
  problems: ProblemView[]; // empty when the file no longer holds the set
}

export interface MistakeGroupView {
  caption: string;
  count: number;
  countText: string; // added: "3回"
  // added: dateText, the date as the desktop shows it ("6/15")
  examples: { date: string; dateText: string; problem: string; rightAnswer: string; typed: string }[];
}

export interface PupilDetailView {
  className: string;
  name: string;
  total: number; // sets in the list
  offset: number;
  sets: SetView[]; // newest first, from offset
  // added: note ("まちがえた答えはありません。" when none), the files not read
  // again and the line that names them ("" when all were read)
  mistakes: {
    title: string;
    total: number;
    caption: string; // added: the tab's caption, "まちがいの種類（7）"
    groups: MistakeGroupView[];
    note: string;
    counted: string; // added: what the mistakes count when a huge file's older sets are not listed, "" when all
    unread: string[];
    unreadNote: string;
  };
}
