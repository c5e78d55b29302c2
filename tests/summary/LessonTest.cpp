// The teacher's view of a lesson: a shared folder that sends no change
// notices, the period the figures cover, and each pupil's answers as typed.
#include "figures/SummaryCsvWriter.h"
#include "summary/BindfsMount.h"
#include "summary/FiguresTable.h"
#include "summary/FixtureFolder.h"
#include "summary/ReadingDone.h"
#include "summary/SummaryWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace mirutana::summary {
namespace {

QTreeWidgetItem *findItem(QTreeWidget *tree, const QString &text) {
    const auto items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.front();
}

QStringList pupilsInTree(QTreeWidget *tree) {
    QStringList names;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (!(*it)->parent() || !(*it)->parent()->parent())
            continue; // the classes
        else
            names << (*it)->text(0);
    return names;
}

QStringList row(QTreeWidgetItem *item) {
    QStringList cells;
    for (int c = 0; c < item->columnCount(); ++c) cells << item->text(c);
    return cells;
}

// A clock stopped at a moment of the fixture's week.
std::function<QDateTime()> stoppedAt(int month, int day, int hour, int minute) {
    return [=] { return QDateTime(QDate(2024, month, day), QTime(hour, minute)); };
}

TEST(Lesson, FollowsASharedFolderThatSendsNoChangeNotices) {
    fixture::BindfsMount share;
    ASSERT_TRUE(share.mounted()) << share.why().toStdString();
    // The server holds one set of today, so the window opens on today.
    fixture::writeFile(share.server() + QStringLiteral("/5年1組/さくら_0620_0905.REC"),
                       fixture::recordBytes({"ミルタナ 'さくら'", "レベル01,'スタート','09:05:40'",
                                             "'0.4 X 3 = ','1.2',○,8,8'", "レベル01,'メニューへもどる','09:05:50'"}),
                       QDateTime(QDate(2024, 6, 20), QTime(9, 10)));
    SummaryWindow window;
    window.watcher().setClock(stoppedAt(6, 20, 10, 0));
    window.watcher().setLookInterval(100);
    window.show();
    window.openFolder(share.mount());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    EXPECT_EQ(window.periodBox()->currentIndex(), SummaryWindow::kToday);
    EXPECT_EQ(pupilsInTree(window.tree()), QStringList{QStringLiteral("さくら")});

    // Another classroom's machine writes to the server: a set begun five
    // minutes ago and going on, and the record of another day.
    fixture::writeFile(share.server() + QStringLiteral("/5年1組/ゆうと_0620_0954.REC"),
                       fixture::recordBytes({"ミルタナ 'ゆうと'", "レベル03,'スタート','09:55:00'",
                                             "'0.2 X 4 = ','0.8',○,6,6'", "'0.3 X 2 = ','6',×,30,24'"}),
                       QDateTime(QDate(2024, 6, 20), QTime(9, 55, 30)));
    fixture::writeFile(
        share.server() + QStringLiteral("/5年1組/はな_0612_0900.REC"),
        fixture::recordBytes({"ミルタナ 'はな'", "レベル01,'スタート','09:00:10'", "'0.4 X 3 = ','1.2',○,8,8'"}),
        QDateTime(QDate(2024, 6, 12), QTime(9, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(window.tree(), QStringLiteral("ゆうと")) != nullptr; }, 10000))
        << window.status()->text().toStdString();
    QTreeWidgetItem *yuto = findItem(window.tree(), QStringLiteral("ゆうと"));
    // Working now, at level 3, one right and one wrong so far.
    EXPECT_EQ(yuto->text(2), QStringLiteral("▶レベル3 ○1△0×0"));
    EXPECT_EQ(pupilsInTree(window.tree()), (QStringList{QStringLiteral("さくら"), QStringLiteral("ゆうと")}));
    EXPECT_TRUE(window.status()->text().contains(QStringLiteral("最後に見たのは 10:00:00")))
        << window.status()->text().toStdString();
}

// A fixed folder (the fixture's week of June 2024, and たろう's set of 10
// June) seen on 19 June through each choice of the period.
TEST(Lesson, FiguresFollowThePeriod) {
    fixture::FixtureFolder folder;
    folder.write(QStringLiteral("5年2組/たろう_0610_0900.REC"),
                 {"ミルタナ 'たろう'", "レベル02,'スタート','09:00:30'", "'3.6 X 7 = ','25.2',○,12,12'"},
                 fixture::evening(2024, 6, 10));
    struct Case {
        SummaryWindow::PeriodChoice choice;
        QDate from, to; // for the choice of dates
        int sets;
        QStringList pupils;
    };
    const QStringList everyone{QStringLiteral("先生"), QStringLiteral("o'neil, j"), QStringLiteral("さくら"),
                               QStringLiteral("けん"), QStringLiteral("たろう"),    QStringLiteral("ゆい")};
    const std::vector<Case> cases{
        {SummaryWindow::kToday, {}, {}, 1, {QStringLiteral("けん")}},
        {SummaryWindow::kWeek, {}, {}, 8, everyone}, // 13 to 19 June
        {SummaryWindow::kDates,
         QDate(2024, 6, 17),
         QDate(2024, 6, 16),
         4,
         {QStringLiteral("o'neil, j"), QStringLiteral("たろう"), QStringLiteral("ゆい")}}, // the ends either way round
        {SummaryWindow::kDates, QDate(2024, 6, 10), QDate(2024, 6, 10), 1, {QStringLiteral("たろう")}},
        {SummaryWindow::kDates, QDate(2024, 7, 1), QDate(2024, 7, 31), 0, {}},
        {SummaryWindow::kAllDays, {}, {}, 9, everyone},
    };
    SummaryWindow window;
    window.watcher().setClock(stoppedAt(6, 19, 10, 0));
    window.show();
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    // Today's sets are there: it opens on today.
    EXPECT_EQ(window.periodBox()->currentIndex(), SummaryWindow::kToday);
    for (const Case &c : cases) {
        SCOPED_TRACE(window.periodBox()->itemText(c.choice).toStdString() + " " + c.from.toString().toStdString());
        if (c.choice == SummaryWindow::kDates) {
            window.fromDate()->setDate(c.from);
            window.toDate()->setDate(c.to);
        }
        window.periodBox()->setCurrentIndex(c.choice);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.watcher().reading(); }, 10000));
        const Summary &summary = window.watcher().summary();
        EXPECT_EQ(summary.sets, c.sets);
        EXPECT_EQ(pupilsInTree(window.tree()), c.pupils);
        // The figures table, the struggle table, the charts and the exports
        // all show this summary.
        EXPECT_EQ(window.figuresTable()->rowCount(), c.pupils.size());
        const std::string csv = SummaryCsvWriter::write(summary);
        EXPECT_EQ(csv.find("\"たろう\",\"2\"") != std::string::npos,
                  c.choice == SummaryWindow::kAllDays || c.from == QDate(2024, 6, 10));
    }

    // Without a set of today it opens on all days.
    SummaryWindow later;
    later.watcher().setClock(stoppedAt(6, 25, 10, 0));
    later.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(later.watcher()));
    EXPECT_EQ(later.periodBox()->currentIndex(), SummaryWindow::kAllDays);
    EXPECT_EQ(later.watcher().summary().sets, 9);
}

TEST(Lesson, ShowsAPupilsSetsAndMistakesAsTyped) {
    fixture::FixtureFolder folder;
    folder.write(QStringLiteral("5年1組/はると_0618_1000.REC"),
                 {"ミルタナ 'はると'", "レベル01,'スタート','10:00:10'", "'0.4 X 3 = ','12',×,5,5'",
                  "'0.4 X 3 = ','1.2',○,9,9'", "'0.6 X 6 = ','0.36',×,15,6'", "'0.6 X 6 = ','36',×,19,10'",
                  "'0.6 X 6 = ','3.60',×,24,15'", "'0.5 X 3 = ','1.6',×,30,6'", "'0.5 X 3 = ','1.5',○,33,9'",
                  "レベル01,'メニューへもどる','10:00:45'", "レベル02,'スタート','10:01:00'",
                  "'1.2 X 4 = ','4.8',○,5,5'"},
                 fixture::evening(2024, 6, 18));
    SummaryWindow window;
    window.show();
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    window.tree()->setCurrentItem(findItem(window.tree(), QStringLiteral("はると")));
    // The answers as typed are read off the window's thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.setsShown(); }, 10000));

    QTreeWidget *sets = window.setsTree();
    ASSERT_EQ(sets->topLevelItemCount(), 2);
    // Newest first: the set left after one problem, then the first one.
    EXPECT_EQ(row(sets->topLevelItem(0)),
              (QStringList{QStringLiteral("6/18 10:01"), QStringLiteral("レベル2"), QStringLiteral("途中で終わった"),
                           QStringLiteral("○1△0×0"), QString()}));
    QTreeWidgetItem *first = sets->topLevelItem(1);
    EXPECT_EQ(row(first), (QStringList{QStringLiteral("6/18 10:00"), QStringLiteral("レベル1"),
                                       QStringLiteral("途中で終わった"), QStringLiteral("○0△2×1"), QString()}));
    ASSERT_EQ(first->childCount(), 3);
    const std::vector<QStringList> problems{
        {QStringLiteral("0.4 X 3 ="), QStringLiteral("1.2"), QStringLiteral("△"), QStringLiteral("12 × → 1.2 ○"),
         QStringLiteral("9")},
        {QStringLiteral("0.6 X 6 ="), QStringLiteral("3.6"), QStringLiteral("×"),
         QStringLiteral("0.36 × → 36 × → 3.60 ×"), QStringLiteral("15")},
        {QStringLiteral("0.5 X 3 ="), QStringLiteral("1.5"), QStringLiteral("△"), QStringLiteral("1.6 × → 1.5 ○"),
         QStringLiteral("9")},
    };
    for (int p = 0; p < 3; ++p) EXPECT_EQ(row(first->child(p)), problems[static_cast<std::size_t>(p)]);

    // The mistakes by kind, with what was typed.
    // (The view's plain text has plain spaces for the wide ones.)
    const QString mistakes = window.mistakesView()->toPlainText();
    for (const QString &expected :
         {QStringLiteral("小数点の位置のまちがい 3回"), QStringLiteral("6/18 0.4 X 3 = 1.2 のところ 12"),
          QStringLiteral("6/18 0.6 X 6 = 3.6 のところ 0.36"), QStringLiteral("6/18 0.6 X 6 = 3.6 のところ 36"),
          QStringLiteral("数字のまちがい 1回"), QStringLiteral("0.5 X 3 = 1.5 のところ 1.6"),
          QStringLiteral("書き方のまちがい 1回"), QStringLiteral("0.6 X 6 = 3.6 のところ 3.60")})
        EXPECT_TRUE(mistakes.contains(expected)) << expected.toStdString() << "\n" << mistakes.toStdString();
    EXPECT_TRUE(window.tabs()->isTabVisible(window.tabs()->indexOf(window.setsTree())));

    // He goes on in a new sign-in: the list follows, the set opened stays open.
    first->setExpanded(true);
    folder.write(QStringLiteral("5年1組/はると_0618_1030.REC"),
                 {"ミルタナ 'はると'", "レベル03,'スタート','10:30:10'", "'0.2 X 4 = ','0.8',○,5,5'"},
                 fixture::evening(2024, 6, 18));
    window.watcher().rescan();
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.setsShown() && sets->topLevelItemCount() == 3; }, 10000));
    EXPECT_EQ(sets->topLevelItem(0)->text(1), QStringLiteral("レベル3"));
    EXPECT_TRUE(sets->topLevelItem(2)->isExpanded());

    // A class hides them again.
    window.tree()->setCurrentItem(findItem(window.tree(), QStringLiteral("5年1組（3人）")));
    EXPECT_FALSE(window.tabs()->isTabVisible(window.tabs()->indexOf(window.setsTree())));
}

} // namespace
} // namespace mirutana::summary
