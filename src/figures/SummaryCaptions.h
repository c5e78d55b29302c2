#pragma once

namespace mirutana::figures {

// The captions that the teacher's summary shows alike in the desktop's
// window and in the browser's page: their one definition. The page has
// them from the summary's WebAssembly (summary_captions), with the struggle
// table's (SummaryTexts::struggleCaptions) and the sets' (SetTexts::captions).
struct SummaryCaptions {
    // The program's name, and the page's title.
    static constexpr const char *title = "ミルタナ 学習記録のまとめ";
    // The toolbar: read the records again, write them as CSV.
    static constexpr const char *rescan = "読み直す";
    static constexpr const char *exportCsv = "CSVに書き出す";
    // The source's name when the records are the page's own device's.
    static constexpr const char *deviceRecords = "この端末の記録";

    struct Tabs {
        static constexpr const char *figures = "一覧";
        static constexpr const char *struggles = "つまずきの多いレベル";
        // Until the figures tell what could not be read (SummaryTexts::unreadCaption).
        static constexpr const char *unread = "読めなかった行";
        // Until a pupil's sets and mistakes are counted.
        static constexpr const char *sets = "セットと答え";
        static constexpr const char *mistakes = "まちがいの種類";
    };
    // The heading of the list of classes and pupils.
    struct ClassTree {
        static constexpr const char *names = "クラスと児童";
        static constexpr const char *firstTryShare = "○の割合";
        static constexpr const char *working = "いま";
    };
    // The figures table's own columns before the figures' (FigureColumns).
    struct PupilTable {
        static constexpr const char *name = "名前";
        static constexpr const char *className = "クラス";
        static constexpr const char *levelRuns = "取り組んだ\nレベル";
        static constexpr const char *levelRunsTip = "セットをしたレベル";
        // The first column of one pupil's table, a row per level.
        static constexpr const char *level = "レベル";
    };
    struct Period {
        static constexpr const char *label = "期間";
        static constexpr const char *today = "今日";
        static constexpr const char *week = "この1週間";
        static constexpr const char *range = "日付を指定";
        static constexpr const char *all = "すべて";
    };
    struct LevelChart {
        static constexpr const char *title = "レベルごとの ○△× の割合";
        static constexpr const char *firstTry = "○ 1回目";
        static constexpr const char *later = "△ 2回目以降";
        static constexpr const char *wrongThrice = "× 3回まちがい";
        static constexpr const char *axis = "レベル";
        // A bar's part under the pointer: %1 the level, %2 the part, %3 its problems.
        static constexpr const char *tip = "レベル%1 ・ %2：%3問";
    };
    struct ProgressChart {
        static constexpr const char *title = "1回目で正解した割合の移り変わり";
        static constexpr const char *middleHalf = "まん中の半分の児童";
        static constexpr const char *median = "中央値";
    };
    // The table of what could not be read: a file not read at all fills
    // the line column with `wholeFile`.
    struct Unread {
        static constexpr const char *file = "ファイル";
        static constexpr const char *line = "行";
        static constexpr const char *text = "内容";
        static constexpr const char *wholeFile = "全部";
    };
};

} // namespace mirutana::figures
