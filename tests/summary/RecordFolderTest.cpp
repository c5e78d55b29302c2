#include "summary/FixtureFolder.h"
#include "summary/ReadingDone.h"
#include "summary/RecordFolderScanner.h"
#include "summary/RecordFolderWatcher.h"

#include <QTest>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace mirutana::summary {
namespace {

using fixture::day;

struct Expected {
    const char *className;
    const char *pupil;
    int level;
    int finished, cutShort, problems, firstTry, later, wrongThrice;
    double median;
    int decimalPoint, form;
    std::chrono::sys_days lastDate;
};

void PrintTo(const Expected &e, std::ostream *os) { *os << e.className << " " << e.pupil << " level " << e.level; }

class FolderFigures : public ::testing::TestWithParam<Expected> {
protected:
    static void SetUpTestSuite() {
        folder_ = new fixture::FixtureFolder;
        RecordFolderScanner scanner;
        summary_ = new Summary(scanner.scan(folder_->root()));
    }
    static void TearDownTestSuite() {
        delete summary_;
        delete folder_;
    }
    static fixture::FixtureFolder *folder_;
    static Summary *summary_;
};

fixture::FixtureFolder *FolderFigures::folder_ = nullptr;
Summary *FolderFigures::summary_ = nullptr;

TEST_P(FolderFigures, MatchTheFiguresWorkedOutByHand) {
    const Expected &e = GetParam();
    const PupilSummary *pupil = summary_->findPupil(e.className, e.pupil);
    ASSERT_NE(pupil, nullptr);
    const LevelFigures &f = pupil->levels[static_cast<std::size_t>(e.level)];
    EXPECT_EQ(f.setsFinished, e.finished);
    EXPECT_EQ(f.setsCutShort, e.cutShort);
    EXPECT_EQ(f.problems, e.problems);
    EXPECT_EQ(f.firstTry, e.firstTry);
    EXPECT_EQ(f.later, e.later);
    EXPECT_EQ(f.wrongThrice, e.wrongThrice);
    EXPECT_DOUBLE_EQ(f.medianSeconds, e.median);
    EXPECT_EQ(f.decimalPointErrors, e.decimalPoint);
    EXPECT_EQ(f.formErrors, e.form);
    EXPECT_EQ(f.lastDate, e.lastDate);
}

INSTANTIATE_TEST_SUITE_P(Pupils, FolderFigures,
                         ::testing::Values(
                             // A file directly in the folder belongs to a class named after the folder.
                             // One problem, then the menu: cut short.
                             Expected{"2024年度", "先生", 5, 0, 1, 1, 1, 0, 0, 7, 0, 0, day(2024, 6, 18)},
                             // The record file and its copy count once.
                             Expected{"5年1組", "さくら", 1, 1, 0, 5, 4, 1, 0, 8, 0, 0, day(2024, 6, 15)},
                             Expected{"5年1組", "さくら", 2, 0, 1, 1, 1, 0, 0, 12, 0, 0, day(2024, 6, 15)},
                             Expected{"5年1組", "さくら", 0, 1, 1, 6, 5, 1, 0, 9.5, 0, 0, day(2024, 6, 15)},
                             // 8 for 0.8, then right; 2.0, 20 and 0.2 for 2; both sets cut short.
                             Expected{"5年1組", "o'neil, j", 3, 0, 1, 3, 2, 1, 0, 7, 1, 0, day(2024, 6, 16)},
                             Expected{"5年1組", "o'neil, j", 4, 0, 1, 2, 1, 0, 1, 13, 2, 1, day(2024, 6, 16)},
                             Expected{"5年1組", "o'neil, j", 0, 0, 2, 5, 3, 1, 1, 7, 3, 1, day(2024, 6, 16)},
                             Expected{"5年2組", "たろう", 1, 1, 0, 5, 5, 0, 0, 4, 0, 0, day(2024, 6, 17)},
                             // Only the copy file: its date is its last change.
                             Expected{"5年2組", "ゆい", 2, 0, 1, 2, 1, 1, 0, 10, 1, 0, day(2024, 6, 17)},
                             Expected{"5年2組", "けん", 6, 0, 1, 1, 1, 0, 0, 30, 0, 0, day(2024, 6, 19)}));

TEST_F(FolderFigures, CountTheFilesSetsAndUnreadableLines) {
    EXPECT_EQ(summary_->recordFiles, 6);
    EXPECT_EQ(summary_->copyFiles, 2);
    EXPECT_EQ(summary_->sets, 8);
    EXPECT_EQ(summary_->unreadableLines, 2);
    ASSERT_EQ(summary_->unreadable.size(), 2u);
    EXPECT_EQ(summary_->unreadable[0].path, "5年1組/o'neil, j_0616_1000.rec");
    EXPECT_EQ(summary_->unreadable[0].lineNumber, 6);
    EXPECT_EQ(summary_->unreadable[0].text, "??? 消えた行");
    EXPECT_EQ(summary_->unreadable[1].path, "5年2組/けん_0619_0930.REC");
    ASSERT_EQ(summary_->pupils.size(), 6u);
}

TEST_F(FolderFigures, FindTheLevelsWhereTheClassStruggles) {
    ASSERT_EQ(summary_->classes.size(), 3u);
    EXPECT_EQ(summary_->classes[0].name, "2024年度");
    const ClassSummary &first = summary_->classes[1];
    EXPECT_EQ(first.name, "5年1組");
    EXPECT_EQ(first.struggleLevels, std::vector<int>{3});
    EXPECT_EQ(first.levels[3].strugglingPupils, std::vector<std::string>{"o'neil, j"});
    EXPECT_EQ(first.levels[1].pupils, 1);
    EXPECT_TRUE(summary_->classes[2].struggleLevels.empty());
    EXPECT_EQ(summary_->classes[2].levels[0].figures.problems, 8);
}

TEST(RecordFolderScanner, ReadsOnlyTheFilesThatChanged) {
    fixture::FixtureFolder folder;
    RecordFolderScanner scanner;
    EXPECT_EQ(scanner.scan(folder.root()).sets, 8);
    // Damage a file behind the scanner's back without changing its size or
    // time: the scan keeps what it read before.
    const QString taro = folder.path(QStringLiteral("5年2組/たろう_0617_1010.Rec"));
    const QByteArray before = [&] {
        QFile f(taro);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    fixture::writeFile(taro, std::string(static_cast<std::size_t>(before.size()), 'x'), fixture::evening(2024, 6, 17));
    EXPECT_EQ(scanner.scan(folder.root()).sets, 8);
    // A real change: another set appended.
    folder.write(QStringLiteral("5年2組/たろう_0617_1010.Rec"),
                 {"ミルタナ 'たろう'", "レベル02,'スタート','10:30:00'", "'3.6 X 7 = ','25.2',○,12,12'"},
                 fixture::evening(2024, 6, 18));
    const Summary after = scanner.scan(folder.root());
    EXPECT_EQ(after.sets, 8); // one set of たろう's gone, one come
    EXPECT_EQ(after.findPupil("5年2組", "たろう")->levels[2].setsCutShort, 1);
    EXPECT_EQ(after.findPupil("5年2組", "たろう")->levels[1].sets(), 0);
}

// The folder is looked at again and again, whether or not a change notice
// came; the window hears of a look only when it brought something new, and
// a removed file drops out.
TEST(RecordFolderWatcher, LooksAtTheFolderRegularlyAndReportsOnlyWhatChanged) {
    fixture::FixtureFolder folder;
    RecordFolderWatcher watcher;
    watcher.setLookInterval(20);
    watcher.setFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(watcher));
    QSignalSpy changed(&watcher, &RecordFolderWatcher::summaryChanged);
    const QDateTime first = watcher.lookedAt();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.lookedAt() > first.addMSecs(50); }, 10000));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(watcher.readAt(), first);

    folder.write(QStringLiteral("5年2組/ゆうと_0620_0900.REC"),
                 {"ミルタナ 'ゆうと'", "レベル01,'スタート','09:00:30'", "'0.2 X 6 = ','1.2',○,4,4'"},
                 fixture::evening(2024, 6, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.summary().findPupil("5年2組", "ゆうと") != nullptr; }, 10000));
    ASSERT_TRUE(QFile::remove(folder.path(QStringLiteral("5年2組/ゆうと_0620_0900.REC"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.summary().findPupil("5年2組", "ゆうと") == nullptr; }, 10000));
    EXPECT_EQ(watcher.summary().sets, 8);
}

TEST(RecordFolderWatcher, ReadsTheFolderAgainWhenARecordFileIsWritten) {
    fixture::FixtureFolder folder;
    RecordFolderWatcher watcher;
    watcher.setDelay(0);
    QSignalSpy changed(&watcher, &RecordFolderWatcher::summaryChanged);
    watcher.setFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(watcher));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(watcher.summary().sets, 8);

    // A pupil's next set, written the same evening (the year of a record
    // file is that of its last change).
    auto lines = fixture::sakuraLines();
    lines.insert(lines.end(), {"レベル03,'スタート','09:10:00'", "'0.2 X 4 = ','0.8',○,5,5'"});
    folder.write(QStringLiteral("5年1組/さくら_0615_0905.REC"), lines, fixture::evening(2024, 6, 15));
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(watcher.summary().sets, 9);
    EXPECT_EQ(watcher.summary().findPupil("5年1組", "さくら")->levels[3].problems, 1);

    // A new pupil signs in.
    folder.write(QStringLiteral("5年2組/ゆうと_0620_0900.REC"),
                 {"ミルタナ 'ゆうと'", "レベル01,'スタート','09:00:30'", "'0.2 X 6 = ','1.2',○,4,4'"},
                 fixture::evening(2024, 6, 20));
    while (!watcher.summary().findPupil("5年2組", "ゆうと")) ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(watcher.summary().findPupil("5年2組", "ゆうと")->levels[1].firstTry, 1);
}

} // namespace
} // namespace mirutana::summary

namespace mirutana::summary {
namespace {

TEST(RecordFolderScanner, MarksAFolderThatGoesWhileItIsRead) {
    fixture::FixtureFolder folder;
    RecordFolderScanner scanner;
    // The stick is pulled after the folder was listed.
    scanner.setBetweenListingAndReading([&] { QDir(folder.root()).removeRecursively(); });
    const Summary summary = scanner.scan(folder.root());
    EXPECT_TRUE(summary.folderMissing);
    EXPECT_FALSE(summary.complete());
    EXPECT_EQ(summary.unreadFiles.size(), 8u); // every listed file, named
}

TEST(RecordFolderWatcher, KeepsTheLastSummaryWhenTheFolderGoesWhileItIsRead) {
    fixture::FixtureFolder folder;
    RecordFolderWatcher watcher;
    watcher.setFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(watcher));
    ASSERT_EQ(watcher.summary().sets, 8);
    QDir(folder.root()).removeRecursively();
    watcher.rescan();
    ASSERT_TRUE(fixture::readingDone(watcher));
    EXPECT_TRUE(watcher.folderMissing());
    EXPECT_EQ(watcher.summary().sets, 8);
}

} // namespace
} // namespace mirutana::summary
