#pragma once

namespace mirutana::figures {

// The captions that the teacher's summary shows alike in the desktop's
// window and in the browser's page: their one definition. Each is written
// once, as X(name, text) in the lists below: that line makes the member
// SummaryCaptions::name (or Group::name) and the page's key of the same
// name (summaryweb/CaptionsJson). The page has them from the summary's
// WebAssembly (summary_captions), with the struggle table's
// (SummaryTexts::struggleCaptions) and the sets' (SetTexts::captions).

// The program's name and the page's title; the toolbar (read the records
// again, write them as CSV); the source's name when the records are the
// page's own device's.
#define MIRUTANA_SUMMARY_CAPTIONS(X)                                                                                   \
    X(title, "ミルタナ 学習記録のまとめ")                                                                              \
    X(rescan, "読み直す")                                                                                              \
    X(exportCsv, "CSVに書き出す")                                                                                      \
    X(deviceRecords, "この端末の記録")

// The groups, G(Group, its X lines), each a struct of its own and an
// object of the page's.
//  - Tabs: unread until the figures tell what could not be read
//    (SummaryTexts::unreadCaption); sets and mistakes until a pupil's
//    sets and mistakes are counted.
//  - ClassTree: the heading of the list of classes and pupils.
//  - PupilTable: the figures table's own columns before the figures'
//    (FigureColumns); level, the first column of one pupil's table.
//  - LevelChart: tip, a bar's part under the pointer: %1 the level, %2 the
//    part, %3 its problems.
//  - Unread: the table of what could not be read: a file not read at all
//    fills the line column with wholeFile.
#define MIRUTANA_SUMMARY_CAPTION_GROUPS(G, X)                                                                          \
    G(Tabs, X(figures, "一覧") X(struggles, "つまずきの多いレベル") X(unread, "読めなかった行")                        \
                X(sets, "セットと答え") X(mistakes, "まちがいの種類"))                                                 \
    G(ClassTree, X(names, "クラスと児童") X(firstTryShare, "○の割合") X(working, "いま"))                              \
    G(PupilTable, X(name, "名前") X(className, "クラス") X(levelRuns, "取り組んだ\nレベル")                            \
                      X(levelRunsTip, "セットをしたレベル") X(level, "レベル"))                                        \
    G(Period, X(label, "期間") X(today, "今日") X(week, "この1週間") X(range, "日付を指定") X(all, "すべて"))          \
    G(LevelChart, X(title, "レベルごとの ○△× の割合") X(firstTry, "○ 1回目") X(later, "△ 2回目以降")                   \
                      X(wrongThrice, "× 3回まちがい") X(axis, "レベル") X(tip, "レベル%1 ・ %2：%3問"))                \
    G(ProgressChart,                                                                                                   \
      X(title, "1回目で正解した割合の移り変わり") X(middleHalf, "まん中の半分の児童") X(median, "中央値"))             \
    G(Unread, X(file, "ファイル") X(line, "行") X(text, "内容") X(wholeFile, "全部"))

struct SummaryCaptions {
#define MIRUTANA_SUMMARY_CAPTION(name, text) static constexpr const char *name = text;
#define MIRUTANA_SUMMARY_CAPTION_GROUP(Group, captions)                                                                \
    struct Group {                                                                                                     \
        captions                                                                                                       \
    };
    MIRUTANA_SUMMARY_CAPTIONS(MIRUTANA_SUMMARY_CAPTION)
    MIRUTANA_SUMMARY_CAPTION_GROUPS(MIRUTANA_SUMMARY_CAPTION_GROUP, MIRUTANA_SUMMARY_CAPTION)
#undef MIRUTANA_SUMMARY_CAPTION_GROUP
#undef MIRUTANA_SUMMARY_CAPTION
};

} // namespace mirutana::figures
