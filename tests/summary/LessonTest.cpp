// The teacher's view of a lesson: a shared folder that sends no change
// notices, the period the figures cover, and each pupil's answers as typed.
#include "figures/SummaryCsvWriter.h"
#include "summary/BindfsMount.h"
#include "summary/FiguresTable.h"
#include "summary/FixtureFolder.h"
#include "summary/PeriodChooser.h"
#include "summary/PupilSetsModel.h"
#include "summary/ReadingDone.h"
#include "summary/SummaryWindow.h"
#include "summary/WindowParts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>

#include <gtest/gtest.h>

namespace mirutana::summary {
namespace {

using fixture::part;

QStringList pupilsInTree(const QWidget &window) {
    const QAbstractItemModel *tree = part<QTreeView>(window, "classes")->model();
    QStringList names;
    const QModelIndex all = tree->index(0, 0);
    for (int c = 0; c < tree->rowCount(all); ++c) names << fixture::column(tree, 0, tree->index(c, 0, all));
    return names;
}

QComboBox *periodBox(const QWidget &window) { return part<QComboBox>(window, "period"); }
QString status(const QWidget &window) { return part<QLabel>(window, "status")->text(); }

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
    EXPECT_EQ(periodBox(window)->currentIndex(), PeriodChooser::kToday);
    EXPECT_EQ(pupilsInTree(window), QStringList{QStringLiteral("さくら")});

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
    const QAbstractItemModel *tree = part<QTreeView>(window, "classes")->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture::rowOf(tree, QStringLiteral("ゆうと")).isValid(); }, 10000))
        << status(window).toStdString();
    const QModelIndex yuto = fixture::rowOf(tree, QStringLiteral("ゆうと"));
    // Working now, at level 3, one right and one wrong so far.
    EXPECT_EQ(yuto.siblingAtColumn(2).data().toString(), QStringLiteral("▶レベル3 ○1△0×0"));
    EXPECT_EQ(pupilsInTree(window), (QStringList{QStringLiteral("さくら"), QStringLiteral("ゆうと")}));
    EXPECT_TRUE(status(window).contains(QStringLiteral("最後に見たのは 10:00:00"))) << status(window).toStdString();
}

// A fixed folder (the fixture's week of June 2024, and たろう's set of 10
// June) seen on 19 June through each choice of the period.
TEST(Lesson, FiguresFollowThePeriod) {
    fixture::FixtureFolder folder;
    folder.write(QStringLiteral("5年2組/たろう_0610_0900.REC"),
                 {"ミルタナ 'たろう'", "レベル02,'スタート','09:00:30'", "'3.6 X 7 = ','25.2',○,12,12'"},
                 fixture::evening(2024, 6, 10));
    struct Case {
        PeriodChooser::Choice choice;
        QDate from, to; // for the choice of dates
        int sets;
        QStringList pupils;
    };
    const QStringList everyone{QStringLiteral("先生"), QStringLiteral("o'neil, j"), QStringLiteral("さくら"),
                               QStringLiteral("けん"), QStringLiteral("たろう"),    QStringLiteral("ゆい")};
    const std::vector<Case> cases{
        {PeriodChooser::kToday, {}, {}, 1, {QStringLiteral("けん")}},
        {PeriodChooser::kWeek, {}, {}, 8, everyone}, // 13 to 19 June
        {PeriodChooser::kDates,
         QDate(2024, 6, 17),
         QDate(2024, 6, 16),
         4,
         {QStringLiteral("o'neil, j"), QStringLiteral("たろう"), QStringLiteral("ゆい")}}, // the ends either way round
        {PeriodChooser::kDates, QDate(2024, 6, 10), QDate(2024, 6, 10), 1, {QStringLiteral("たろう")}},
        {PeriodChooser::kDates, QDate(2024, 7, 1), QDate(2024, 7, 31), 0, {}},
        {PeriodChooser::kAllDays, {}, {}, 9, everyone},
    };
    SummaryWindow window;
    window.watcher().setClock(stoppedAt(6, 19, 10, 0));
    window.show();
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    // Today's sets are there: it opens on today.
    EXPECT_EQ(periodBox(window)->currentIndex(), PeriodChooser::kToday);
    for (const Case &c : cases) {
        SCOPED_TRACE(periodBox(window)->itemText(c.choice).toStdString() + " " + c.from.toString().toStdString());
        if (c.choice == PeriodChooser::kDates) {
            part<QDateEdit>(window, "periodFrom")->setDate(c.from);
            part<QDateEdit>(window, "periodTo")->setDate(c.to);
        }
        periodBox(window)->setCurrentIndex(c.choice);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.watcher().reading(); }, 10000));
        const figures::Summary &summary = window.watcher().summary();
        EXPECT_EQ(summary.sets, c.sets);
        EXPECT_EQ(pupilsInTree(window), c.pupils);
        // The figures table, the struggle table, the charts and the exports
        // all show this summary.
        EXPECT_EQ(part<FiguresTable>(window, "figures")->model()->rowCount(), c.pupils.size());
        const std::string csv = figures::SummaryCsvWriter::write(summary);
        EXPECT_EQ(csv.find("\"たろう\",\"2\"") != std::string::npos,
                  c.choice == PeriodChooser::kAllDays || c.from == QDate(2024, 6, 10));
    }

    // Without a set of today it opens on all days.
    SummaryWindow later;
    later.watcher().setClock(stoppedAt(6, 25, 10, 0));
    later.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(later.watcher()));
    EXPECT_EQ(periodBox(later)->currentIndex(), PeriodChooser::kAllDays);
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
    auto *classes = part<QTreeView>(window, "classes");
    auto *sets = part<QTreeView>(window, "sets");
    auto *mistakesView = part<QTextBrowser>(window, "mistakes");
    auto *tabs = part<QTabWidget>(window, "tabs");
    const QAbstractItemModel *model = sets->model();
    // Their answers as typed and their mistakes are read off the window's thread.
    const auto shown = [&](int sets) {
        return QTest::qWaitFor(
            [&] {
                return model->rowCount() == sets &&
                       !mistakesView->toPlainText().contains(QStringLiteral("読んでいます"));
            },
            10000);
    };
    ASSERT_TRUE(fixture::clickRow(classes, QStringLiteral("はると")));
    ASSERT_TRUE(shown(2));

    // Newest first: the set left after one problem, then the first one.
    EXPECT_EQ(fixture::row(model, 0),
              (QStringList{QStringLiteral("6/18 10:01"), QStringLiteral("レベル2"), QStringLiteral("途中で終わった"),
                           QStringLiteral("○1△0×0"), QString()}));
    const QModelIndex first = model->index(1, 0);
    EXPECT_EQ(fixture::row(model, 1),
              (QStringList{QStringLiteral("6/18 10:00"), QStringLiteral("レベル1"), QStringLiteral("途中で終わった"),
                           QStringLiteral("○0△2×1"), QString()}));
    ASSERT_EQ(model->rowCount(first), 3);
    const std::vector<QStringList> problems{
        {QStringLiteral("0.4 X 3 ="), QStringLiteral("1.2"), QStringLiteral("△"), QStringLiteral("12 × → 1.2 ○"),
         QStringLiteral("9")},
        {QStringLiteral("0.6 X 6 ="), QStringLiteral("3.6"), QStringLiteral("×"),
         QStringLiteral("0.36 × → 36 × → 3.60 ×"), QStringLiteral("15")},
        {QStringLiteral("0.5 X 3 ="), QStringLiteral("1.5"), QStringLiteral("△"), QStringLiteral("1.6 × → 1.5 ○"),
         QStringLiteral("9")},
    };
    for (int p = 0; p < 3; ++p) EXPECT_EQ(fixture::row(model, p, first), problems[static_cast<std::size_t>(p)]);

    // The mistakes by kind, with what was typed.
    // (The view's plain text has plain spaces for the wide ones.)
    const QString mistakes = mistakesView->toPlainText();
    for (const QString &expected :
         {QStringLiteral("小数点の位置のまちがい 3回"), QStringLiteral("6/18 0.4 X 3 = 1.2 のところ 12"),
          QStringLiteral("6/18 0.6 X 6 = 3.6 のところ 0.36"), QStringLiteral("6/18 0.6 X 6 = 3.6 のところ 36"),
          QStringLiteral("数字のまちがい 1回"), QStringLiteral("0.5 X 3 = 1.5 のところ 1.6"),
          QStringLiteral("書き方のまちがい 1回"), QStringLiteral("0.6 X 6 = 3.6 のところ 3.60")})
        EXPECT_TRUE(mistakes.contains(expected)) << expected.toStdString() << "\n" << mistakes.toStdString();
    EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(sets)));

    // He goes on in a new sign-in: the list follows, the set opened stays open.
    sets->setExpanded(first, true);
    folder.write(QStringLiteral("5年1組/はると_0618_1030.REC"),
                 {"ミルタナ 'はると'", "レベル03,'スタート','10:30:10'", "'0.2 X 4 = ','0.8',○,5,5'"},
                 fixture::evening(2024, 6, 18));
    window.watcher().rescan();
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    ASSERT_TRUE(shown(3));
    EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("レベル3"));
    EXPECT_TRUE(sets->isExpanded(model->index(2, 0)));

    // A class hides them again.
    ASSERT_TRUE(fixture::clickRow(classes, QStringLiteral("5年1組（3人）")));
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(sets)));
}

// A pupil of many sets: the list is read a page at a time as it scrolls,
// never the whole year at once.
TEST(Lesson, ReadsAPupilsSetsAPageAtATime) {
    fixture::FixtureFolder folder;
    std::vector<std::string> lines{"ミルタナ 'まき'"};
    const int sets = static_cast<int>(PupilSetsModel::kPageSize) * 2 + 10;
    for (int i = 0; i < sets; ++i) {
        char start[64];
        std::snprintf(start, sizeof start, "レベル01,'スタート','%02d:%02d:00'", 8 + i / 60, i % 60);
        lines.push_back(start);
        lines.push_back("'0.4 X 3 = ','1.2',○,5,5'");
        lines.push_back("レベル01,'メニューへもどる','23:59:00'");
    }
    folder.write(QStringLiteral("5年1組/まき_0618_0800.REC"), lines, fixture::evening(2024, 6, 18));
    SummaryWindow window;
    window.show();
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    auto *setsView = part<QTreeView>(window, "sets");
    const QAbstractItemModel *model = setsView->model();
    ASSERT_TRUE(fixture::clickRow(part<QTreeView>(window, "classes"), QStringLiteral("まき")));
    part<QTabWidget>(window, "tabs")->setCurrentWidget(setsView);
    const auto page = static_cast<int>(PupilSetsModel::kPageSize);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount() == page; }, 10000));
    QTest::qWait(50); // nothing more comes unasked
    EXPECT_EQ(model->rowCount(), page);
    // Scrolled to the foot, the next page comes, then the rest.
    for (const int expected : {2 * page, sets}) {
        setsView->scrollToBottom();
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount() == expected; }, 10000)) << model->rowCount();
    }
    EXPECT_EQ(model->index(sets - 1, 1).data().toString(), QStringLiteral("レベル1"));
    EXPECT_EQ(model->index(sets - 1, 3).data().toString(), QStringLiteral("○1△0×0"));
    EXPECT_EQ(model->rowCount(model->index(sets - 1, 0)), 1);
}

} // namespace
} // namespace mirutana::summary
