#include "summary/SummaryWindow.h"
#include "figures/SummaryCsvWriter.h"
#include "summary/FiguresTable.h"
#include "summary/FixtureFolder.h"
#include "summary/LevelBarChart.h"
#include "summary/ProgressLineChart.h"
#include "summary/ReadingDone.h"
#include "summary/StruggleTable.h"

#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace mirutana::summary {
namespace {

QTreeWidgetItem *findItem(QTreeWidget *tree, const QString &text) {
    const auto items = tree->findItems(text, Qt::MatchStartsWith | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.front();
}

QStringList column(QTableWidget *table, int c) {
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r) texts << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return texts;
}

TEST(SummaryWindow, ShowsTheClassesPupilsAndLevelsOfAFolder) {
    fixture::FixtureFolder folder;
    SummaryWindow window;
    window.show();
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));

    QTreeWidget *tree = window.tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *all = tree->topLevelItem(0);
    EXPECT_EQ(all->text(0), QStringLiteral("すべてのクラス（6人）"));
    ASSERT_EQ(all->childCount(), 3);
    EXPECT_EQ(all->child(1)->text(0), QStringLiteral("5年1組（2人）"));
    EXPECT_EQ(all->child(1)->child(0)->text(0), QStringLiteral("o'neil, j"));
    EXPECT_EQ(all->child(1)->child(0)->text(1), QStringLiteral("60.0%"));

    // Everyone at first: a row per pupil.
    EXPECT_EQ(column(window.figuresTable(), 0),
              (QStringList{QStringLiteral("先生"), QStringLiteral("o'neil, j"), QStringLiteral("さくら"),
                           QStringLiteral("けん"), QStringLiteral("たろう"), QStringLiteral("ゆい")}));
    EXPECT_TRUE(window.tabs()->isTabVisible(2)); // the unreadable lines
    EXPECT_EQ(window.tabs()->tabText(2), QStringLiteral("読めなかった行（2）"));
    // Everyone's median and quartile band, no line per class or pupil.
    const QStringList band{QStringLiteral("まん中の半分の児童"), QStringLiteral("中央値")};
    EXPECT_EQ(window.progressChart()->lines(), band);

    // A pupil: a row per level, then all levels.
    tree->setCurrentItem(findItem(tree, QStringLiteral("さくら")));
    EXPECT_EQ(column(window.figuresTable(), 0),
              (QStringList{QStringLiteral("レベル1"), QStringLiteral("レベル2"), QStringLiteral("全レベル")}));
    EXPECT_EQ(window.levelChart()->categories(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(window.progressChart()->lines(), band + QStringList{QStringLiteral("さくら")});

    // A class: the level where a pupil struggles comes first.
    tree->setCurrentItem(findItem(tree, QStringLiteral("5年1組")));
    EXPECT_EQ(window.figuresTable()->rowCount(), 2);
    EXPECT_EQ(window.struggleTable()->item(0, 1)->text(), QStringLiteral("レベル3"));
    EXPECT_EQ(window.struggleTable()->item(0, 3)->text(), QStringLiteral("1人"));
    EXPECT_EQ(window.struggleTable()->item(0, 9)->text(), QStringLiteral("o'neil, j"));
    EXPECT_EQ(window.levelChart()->categories(),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(window.progressChart()->lines(), band);
}

TEST(SummaryWindow, KeepsTheChosenPupilWhenTheFolderChanges) {
    fixture::FixtureFolder folder;
    SummaryWindow window;
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    window.tree()->setCurrentItem(findItem(window.tree(), QStringLiteral("たろう")));
    folder.write(QStringLiteral("5年2組/たろう_0620_1000.REC"),
                 {"ミルタナ 'たろう'", "レベル02,'スタート','10:00:30'", "'3.6 X 7 = ','25.2',○,12,12'"},
                 fixture::evening(2024, 6, 20));
    window.watcher().rescan();
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    ASSERT_NE(window.tree()->currentItem(), nullptr);
    EXPECT_EQ(window.tree()->currentItem()->text(0), QStringLiteral("たろう"));
    EXPECT_EQ(column(window.figuresTable(), 0),
              (QStringList{QStringLiteral("レベル1"), QStringLiteral("レベル2"), QStringLiteral("全レベル")}));
}

// The window's table and the CSV show the same figure columns, with the
// same texts.
TEST(SummaryWindow, ShowsTheFigureColumnsOfTheCsv) {
    fixture::FixtureFolder folder;
    SummaryWindow window;
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    window.tree()->setCurrentItem(findItem(window.tree(), QStringLiteral("さくら")));
    FiguresTable *table = window.figuresTable();

    const QString csv = QString::fromStdString(SummaryCsvWriter::write(window.watcher().summary()));
    const QStringList lines = csv.mid(1).split(QStringLiteral("\r\n"));
    const auto fields = [](QString line) { return line.mid(1, line.size() - 2).split(QStringLiteral("\",\"")); };
    const QStringList header = fields(lines[0]);
    QStringList levelOne;
    for (const QString &line : lines)
        if (line.startsWith(QStringLiteral("\"5年1組\",\"さくら\",\"1\""))) levelOne = fields(line);
    ASSERT_FALSE(levelOne.isEmpty());
    // The CSV's last two columns (期間, 注意) say what its figures cover.
    ASSERT_EQ(table->columnCount(), 1 + (header.size() - 5) / 2);
    for (int c = 1; c < table->columnCount(); ++c) {
        EXPECT_EQ(table->horizontalHeaderItem(c)->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), header[c + 2]);
        EXPECT_EQ(table->item(0, c)->text(), levelOne[c + 2]) << header[c + 2].toStdString();
    }
}

// At the window's default size every figure column shows without scrolling
// sideways: for a class (a row per pupil) and for a pupil (a row per level).
TEST(SummaryWindow, ShowsEveryColumnAtItsDefaultSize) {
    fixture::FixtureFolder folder;
    SummaryWindow window;
    window.show();
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    for (const QString &chosen :
         {QStringLiteral("すべてのクラス"), QStringLiteral("5年1組"), QStringLiteral("さくら")}) {
        window.tree()->setCurrentItem(findItem(window.tree(), chosen));
        QCoreApplication::processEvents();
        FiguresTable *table = window.figuresTable();
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << chosen.toStdString();
        // No figure cut short.
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem *item = table->item(r, c);
                if (table->isColumnHidden(c) || !item) continue;
                EXPECT_LE(QFontMetrics(item->font()).horizontalAdvance(item->text()), table->columnWidth(c) - 6)
                    << chosen.toStdString() << " " << item->text().toStdString();
            }
    }
}

TEST(SummaryWindow, OpensWithoutAFolder) {
    SummaryWindow window;
    window.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.tree()->topLevelItemCount(), 0);
}

} // namespace
} // namespace mirutana::summary
