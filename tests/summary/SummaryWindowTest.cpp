/*
 * Drives the summary window over the fixture folder as a teacher would. OpenWindow opens and reads
 * the folder, then each test clicks rows in the class tree and checks the figures table, struggles
 * table, tabs and charts that follow the choice. Other tests compare the table's figure columns
 * with SummaryCsvWriter's output for the same summary, and measure that every cell and caption
 * fits at the window's size. The last test opens the window with no folder at all.
 */
#include "summary/SummaryWindow.h"
#include "figures/SummaryCsvWriter.h"
#include "summary/FiguresTable.h"
#include "summary/FixtureFolder.h"
#include "summary/LevelBarChart.h"
#include "summary/ProgressLineChart.h"
#include "summary/ReadingDone.h"
#include "summary/StruggleTable.h"
#include "summary/WindowParts.h"
#include "summary/WrappingHeader.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace mirutana::summary {
namespace {

using fixture::clickRow;
using fixture::column;
using fixture::part;

// An open window on the fixture folder, read.
struct OpenWindow {
    // Declared before the window, so the folder is built first and removed only after the window
    // that reads it is gone.
    fixture::FixtureFolder folder;
    SummaryWindow window;
    OpenWindow() {
        window.show();
        window.openFolder(folder.root());
        // A failed read is recorded here, and the test's later checks then show what was missing.
        EXPECT_TRUE(fixture::readingDone(window.watcher()));
    }
    QTreeView *classes() const { return part<QTreeView>(window, "classes"); }
    FiguresTable *figures() const { return part<FiguresTable>(window, "figures"); }
    // Returns the struggles table's model rather than the view, since the tests only read its
    // cells.
    QAbstractItemModel *struggles() const { return part<StruggleTable>(window, "struggles")->model(); }
    QTabWidget *tabs() const { return part<QTabWidget>(window, "tabs"); }
};

// What a chart draws: the names of its series, the categories along its foot.
QStringList seriesOf(const QChartView *view) {
    QStringList names;
    for (const QAbstractSeries *series : view->chart()->series()) names << series->name();
    return names;
}

// Reads the first horizontal axis as a bar-category axis; a chart with no horizontal axis, or with
// another kind of axis, gives an empty list.
QStringList levelsOf(const QChartView *view) {
    const auto axes = view->chart()->axes(Qt::Horizontal);
    auto *levels = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis *>(axes.front());
    return levels ? levels->categories() : QStringList{};
}

TEST(SummaryWindow, ShowsTheClassesPupilsAndLevelsOfAFolder) {
    OpenWindow open;
    const QAbstractItemModel *tree = open.classes()->model();
    // The tree has a single root row for everyone, with the three classes as its children.
    ASSERT_EQ(tree->rowCount(), 1);
    const QModelIndex all = tree->index(0, 0);
    EXPECT_EQ(all.data().toString(), QStringLiteral("すべてのクラス（6人）"));
    ASSERT_EQ(tree->rowCount(all), 3);
    // Row 1 of the all-classes node is 5年1組 with two pupils; its first pupil row gives the name,
    // then the ○ ratio, here "o'neil, j" at 60.0%.
    const QModelIndex firstClass = tree->index(1, 0, all);
    EXPECT_EQ(firstClass.data().toString(), QStringLiteral("5年1組（2人）"));
    EXPECT_EQ(fixture::row(tree, 0, firstClass).mid(0, 2),
              (QStringList{QStringLiteral("o'neil, j"), QStringLiteral("60.0%")}));

    // Everyone at first: a row per pupil.
    EXPECT_EQ(column(open.figures()->model(), 0),
              (QStringList{QStringLiteral("先生"), QStringLiteral("o'neil, j"), QStringLiteral("さくら"),
                           QStringLiteral("けん"), QStringLiteral("たろう"), QStringLiteral("ゆい")}));
    // Tab index 2 is the unreadable-lines tab; its caption carries the count of lines, 2 for this
    // fixture.
    EXPECT_TRUE(open.tabs()->isTabVisible(2)); // the unreadable lines
    EXPECT_EQ(open.tabs()->tabText(2), QStringLiteral("読めなかった行（2）"));
    // Everyone's median and quartile band, no line per class or pupil.
    const QStringList band{QStringLiteral("まん中の半分の児童"), QStringLiteral("中央値")};
    auto *progress = part<ProgressLineChart>(open.window, "progressChart");
    auto *levels = part<LevelBarChart>(open.window, "levelChart");
    // With everyone chosen, the progress chart holds only the band and median series.
    EXPECT_EQ(seriesOf(progress), band);

    // A pupil: a row per level, then all levels.
    ASSERT_TRUE(clickRow(open.classes(), QStringLiteral("さくら")));
    EXPECT_EQ(column(open.figures()->model(), 0),
              (QStringList{QStringLiteral("レベル1"), QStringLiteral("レベル2"), QStringLiteral("全レベル")}));
    // さくら worked at levels 1 and 2 only, so the level chart shows just those two categories.
    EXPECT_EQ(levelsOf(levels), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Choosing a pupil adds one line, named after the pupil, on top of the band.
    EXPECT_EQ(seriesOf(progress), band + QStringList{QStringLiteral("さくら")});

    // A class: the level where a pupil struggles comes first.
    ASSERT_TRUE(clickRow(open.classes(), QStringLiteral("5年1組"), Qt::MatchStartsWith));
    EXPECT_EQ(open.figures()->model()->rowCount(), 2);
    // In the first struggles row, column 1 is the level, column 3 the number of pupils struggling
    // there and column 9 their names.
    EXPECT_EQ(open.struggles()->index(0, 1).data().toString(), QStringLiteral("レベル3"));
    EXPECT_EQ(open.struggles()->index(0, 3).data().toString(), QStringLiteral("1人"));
    EXPECT_EQ(open.struggles()->index(0, 9).data().toString(), QStringLiteral("o'neil, j"));
    // A class's level chart spans every level its pupils reached, here 1 to 4.
    EXPECT_EQ(levelsOf(levels),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(seriesOf(progress), band);
}

TEST(SummaryWindow, KeepsTheChosenPupilWhenTheFolderChanges) {
    OpenWindow open;
    ASSERT_TRUE(clickRow(open.classes(), QStringLiteral("たろう")));
    open.folder.write(QStringLiteral("5年2組/たろう_0620_1000.REC"),
                      {"ミルタナ 'たろう'", "レベル02,'スタート','10:00:30'", "'3.6 X 7 = ','25.2',○,12,12'"},
                      fixture::evening(2024, 6, 20));
    open.window.watcher().rescan();
    ASSERT_TRUE(fixture::readingDone(open.window.watcher()));
    // After a rescan of the changed folder, the chosen row must still read たろう and the figures
    // must still list his levels, not fall back to everyone.
    EXPECT_EQ(open.classes()->currentIndex().data().toString(), QStringLiteral("たろう"));
    EXPECT_EQ(column(open.figures()->model(), 0),
              (QStringList{QStringLiteral("レベル1"), QStringLiteral("レベル2"), QStringLiteral("全レベル")}));
}

// The window's table and the CSV show the same figure columns, with the
// same texts; the written-form column tells what it counts.
TEST(SummaryWindow, ShowsTheFigureColumnsOfTheCsv) {
    OpenWindow open;
    ASSERT_TRUE(clickRow(open.classes(), QStringLiteral("さくら")));
    const QAbstractItemModel *table = open.figures()->model();

    // The CSV is written from the same summary the window shows, so any difference comes from the
    // window's presentation.
    const QString csv = QString::fromStdString(figures::SummaryCsvWriter::write(open.window.watcher().summary()));
    // mid(1) drops the leading byte order mark; rows are split on CR LF.
    const QStringList lines = csv.mid(1).split(QStringLiteral("\r\n"));
    // Strips the outer quotes and splits on the "," between fields; this is enough for the fixture
    // rows read here.
    const auto fields = [](QString line) { return line.mid(1, line.size() - 2).split(QStringLiteral("\",\"")); };
    const QStringList header = fields(lines[0]);
    QStringList levelOne;
    for (const QString &line : lines)
        if (line.startsWith(QStringLiteral("\"5年1組\",\"さくら\",\"1\""))) levelOne = fields(line);
    ASSERT_FALSE(levelOne.isEmpty());
    // The CSV's last two columns (期間, 注意) say what its figures cover.
    ASSERT_EQ(table->columnCount(), 1 + (header.size() - 5) / 2);
    int form = -1;
    for (int c = 1; c < table->columnCount(); ++c) {
        const QString caption = table->headerData(c, Qt::Horizontal).toString();
        // Table column c lines up with CSV field c + 2, after class, name and level. Line breaks
        // in a caption are turned into spaces, so a caption wrapped over two lines compares equal
        // to the CSV heading with a space where it broke.
        EXPECT_EQ(QString(caption).replace(QLatin1Char('\n'), QLatin1Char(' ')), header[c + 2]);
        EXPECT_EQ(table->index(0, c).data().toString(), levelOne[c + 2]) << header[c + 2].toStdString();
        // The written-form column is remembered for the tooltip check after the loop.
        if (header[c + 2] == QStringLiteral("書き方の まちがい")) form = c;
    }
    ASSERT_GE(form, 0);
    const QString tip = table->headerData(form, Qt::Horizontal, Qt::ToolTipRole).toString();
    // Both the column's tooltip and the note under the table must mention 1.20, tying the column
    // to what it counts.
    EXPECT_TRUE(tip.contains(QStringLiteral("1.20"))) << tip.toStdString();
    EXPECT_TRUE(part<QLabel>(open.window, "figuresNote")->text().contains(QStringLiteral("書き方のまちがい: ")));
    EXPECT_TRUE(part<QLabel>(open.window, "figuresNote")->text().contains(QStringLiteral("1.20")));
}

// At the window's size every figure column shows without scrolling
// sideways, no figure cut short and no caption broken inside a word: for a
// class (a row per pupil) and for a pupil (a row per level).
TEST(SummaryWindow, ShowsEveryColumnWholeAndBreaksCaptionsBetweenWords) {
    OpenWindow open;
    for (const QString &chosen :
         {QStringLiteral("すべてのクラス"), QStringLiteral("5年1組"), QStringLiteral("さくら")}) {
        ASSERT_TRUE(clickRow(open.classes(), chosen, Qt::MatchStartsWith));
        // processEvents lets the table lay out its columns for the new choice before widths and
        // the scroll bar are read.
        QCoreApplication::processEvents();
        FiguresTable *table = open.figures();
        // A scroll bar maximum of 0 means all columns fit with no sideways scrolling.
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << chosen.toStdString();
        const QAbstractItemModel *model = table->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (table->isColumnHidden(c)) continue;
            for (int r = 0; r < model->rowCount(); ++r) {
                const QModelIndex cell = model->index(r, c);
                // A cell is measured in its own font when its model gives one, otherwise in the
                // table's font.
                const QFont font =
                    cell.data(Qt::FontRole).isValid() ? cell.data(Qt::FontRole).value<QFont>() : table->font();
                // Each cell's text advance must fit within its column's width less 6 pixels.
                EXPECT_LE(QFontMetrics(font).horizontalAdvance(cell.data().toString()), table->columnWidth(c) - 6)
                    << chosen.toStdString() << " " << cell.data().toString().toStdString();
            }
        }
    }
    // The words of the captions, whole on one line each.
    const QFontMetrics metrics(open.figures()->horizontalHeader()->font());
    // Each expected list is the caption's pieces as whole words, e.g. "1問の時間の\n中央値(秒)" gives 1問の,
    // 時間の, 中央値 and (秒), never a break inside a word.
    for (const auto &[caption, lines] : std::vector<std::pair<QString, QStringList>>{
             {QStringLiteral("終えた\nセット"), {QStringLiteral("終えた"), QStringLiteral("セット")}},
             {QStringLiteral("1問の時間の\n中央値(秒)"),
              {QStringLiteral("1問の"), QStringLiteral("時間の"), QStringLiteral("中央値"), QStringLiteral("(秒)")}},
             {QStringLiteral("途中で終わった\nセット"),
              {QStringLiteral("途中で"), QStringLiteral("終わった"), QStringLiteral("セット")}}})
        EXPECT_EQ(WrappingHeader::lines(caption, metrics, 1), lines);
}

TEST(SummaryWindow, OpensWithoutAFolder) {
    SummaryWindow window;
    window.show();
    EXPECT_TRUE(window.isVisible());
    // Without openFolder the class tree has no rows, and the window must still show.
    EXPECT_EQ(part<QTreeView>(window, "classes")->model()->rowCount(), 0);
}

} // namespace
} // namespace mirutana::summary
