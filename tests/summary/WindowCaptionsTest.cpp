/*
 * Checks every fixed caption of the summary window against the exact texts the teacher reads.
 * These are the tab titles, the toolbar's actions and label, the period choices, the leading
 * column headers of three views, and the level chart's title and bar sets. The captions that exist
 * before any folder is opened are read first; the bar sets are read only after the fixture folder
 * has been opened and read. All pairs are then compared at the end.
 */
#include "summary/FiguresTable.h"
#include "summary/FixtureFolder.h"
#include "summary/LevelBarChart.h"
#include "summary/ReadOnlyTable.h"
#include "summary/ReadingDone.h"
#include "summary/SummaryWindow.h"
#include "summary/WindowParts.h"

#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QPercentBarSeries>
#include <QTabWidget>
#include <QToolBar>

#include <gtest/gtest.h>

namespace mirutana::summary {
namespace {

using fixture::part;

// Collects only the first `count` horizontal headers, so the test can pin the leading columns
// without fixing how many figure columns follow.
QStringList headers(const QAbstractItemModel *model, int count) {
    QStringList texts;
    for (int c = 0; c < count; ++c) texts << model->headerData(c, Qt::Horizontal).toString();
    return texts;
}

// The window's captions, which the summary page shows too from the same
// C++: each as the teacher reads it, byte for byte.
TEST(SummaryWindowCaptions, AreTheTeachersTexts) {
    fixture::FixtureFolder folder;
    SummaryWindow window;
    auto *tabs = part<QTabWidget>(window, "tabs");
    QStringList tabTexts;
    for (int t = 0; t < tabs->count(); ++t) tabTexts << tabs->tabText(t);
    QStringList actions;
    for (QAction *action : window.findChild<QToolBar *>()->actions())
        if (!action->text().isEmpty()) actions << action->text();
    QStringList labels;
    for (const QLabel *label : window.findChild<QToolBar *>()->findChildren<QLabel *>()) labels << label->text();
    auto *period = part<QComboBox>(window, "period");
    QStringList periods;
    for (int p = 0; p < period->count(); ++p) periods << period->itemText(p);

    // Showing and opening come after the captions above are read, so those are the captions of a
    // window with no folder.
    window.show();
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    QStringList bars;
    const QChart *levels = part<LevelBarChart>(window, "levelChart")->chart();
    // The first series is taken as a percent bar series; the labels of its bar sets are the
    // chart's legend captions.
    for (const QBarSet *set : static_cast<QPercentBarSeries *>(levels->series().front())->barSets())
        bars << set->label();

    const std::vector<std::pair<QStringList, QStringList>> cases{
        {tabTexts,
         {QStringLiteral("一覧"), QStringLiteral("つまずきの多いレベル"), QStringLiteral("読めなかった行"),
          QStringLiteral("セットと答え"), QStringLiteral("まちがいの種類")}},
        {actions,
         {QStringLiteral("フォルダを開く…"), QStringLiteral("読み直す"), QStringLiteral("CSVに書き出す…"),
          QStringLiteral("PDFに書き出す…")}},
        {labels, {QStringLiteral(" 期間 ")}},
        {periods,
         {QStringLiteral("今日"), QStringLiteral("この1週間"), QStringLiteral("日付を指定"), QStringLiteral("すべて")}},
        {headers(part<QTreeView>(window, "classes")->model(), 3),
         {QStringLiteral("クラスと児童"), QStringLiteral("○の割合"), QStringLiteral("いま")}},
        {headers(part<FiguresTable>(window, "figures")->model(), 3),
         {QStringLiteral("名前"), QStringLiteral("クラス"), QStringLiteral("取り組んだ\nレベル")}},
        {headers(part<ReadOnlyTable>(window, "unreadable")->model(), 3),
         {QStringLiteral("ファイル"), QStringLiteral("行"), QStringLiteral("内容")}},
        {QStringList{levels->title()} + bars,
         {QStringLiteral("レベルごとの ○△× の割合"), QStringLiteral("○ 1回目"), QStringLiteral("△ 2回目以降"),
          QStringLiteral("× 3回まちがい")}},
    };
    // Each case compares whole lists, so a missing, extra or reordered caption fails as well as a
    // changed one.
    for (const auto &[shown, expected] : cases) EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace mirutana::summary
