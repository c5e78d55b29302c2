/*
 * Checks the scanner's and watcher's figures against counts worked out by hand or recounted from
 * the lines written. FolderFigures scans the shared fixture folder once per suite and lets every
 * parameter row and fixed test read that one summary. Other tests write or damage files between
 * scans to show that only changed files are read again, that a folder removed between listing and
 * reading is marked, and that the watcher looks regularly, signals only news and keeps its last
 * summary when the folder goes. The last test writes namesakes in two classes with signIn, which
 * records each set's marks, and compares the scan with a recount of those marks.
 */
#include "summary/FixtureFolder.h"
#include "summary/ReadingDone.h"
#include "summary/RecordFolderScanner.h"
#include "summary/RecordFolderWatcher.h"

#include <QTest>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

namespace mirutana::summary {
namespace {

using fixture::day;

// One pupil's figures at one level, in the order the rows below list them. A level-0 row holds
// that pupil's totals over all levels: for o'neil, 3 + 2 problems give 5 and 1 + 2 decimal-point
// errors give 3.
struct Expected {
    const char *className;
    const char *pupil;
    int level;
    int finished, cutShort, problems, firstTry, later, wrongThrice;
    double median;
    int decimalPoint, form;
    std::chrono::sys_days lastDate;
};

// gtest prints this in failure messages and test names instead of the struct's raw bytes.
void PrintTo(const Expected &e, std::ostream *os) { *os << e.className << " " << e.pupil << " level " << e.level; }

// Suite-level setup is static in gtest, so the folder and its summary live in static pointers that
// every test of the suite shares; no test may change them.
class FolderFigures : public ::testing::TestWithParam<Expected> {
protected:
    // The folder is made before the scan and deleted after the summary in TearDownTestSuite, so it
    // exists for as long as any test reads the summary.
    static void SetUpTestSuite() {
        folder_ = new fixture::FixtureFolder;
        RecordFolderScanner scanner;
        summary_ = new figures::Summary(scanner.scan(folder_->root()));
    }
    static void TearDownTestSuite() {
        delete summary_;
        delete folder_;
    }
    static fixture::FixtureFolder *folder_;
    static figures::Summary *summary_;
};

// Null outside SetUpTestSuite and TearDownTestSuite.
fixture::FixtureFolder *FolderFigures::folder_ = nullptr;
figures::Summary *FolderFigures::summary_ = nullptr;

// levels is indexed by level number, with index 0 for the totals; EXPECT_DOUBLE_EQ because a
// median of an even count is the mean of the middle two, such as 9.5 for さくら's six problems.
TEST_P(FolderFigures, MatchTheFiguresWorkedOutByHand) {
    const Expected &e = GetParam();
    const figures::PupilSummary *pupil = summary_->findPupil(e.className, e.pupil);
    ASSERT_NE(pupil, nullptr);
    const figures::LevelFigures &f = pupil->levels[static_cast<std::size_t>(e.level)];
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

// Paths are relative to the root and keep their own case, and the two unreadable entries come in
// the order the test relies on: o'neil's file, then けん's.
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

// Class 0 is named after the root for the file lying directly in it. 5年2組's level-0 problems are
// the sum of its pupils' problems: たろう 5 + ゆい 2 + けん 1 = 8.
TEST_F(FolderFigures, FindTheLevelsWhereTheClassStruggles) {
    ASSERT_EQ(summary_->classes.size(), 3u);
    EXPECT_EQ(summary_->classes[0].name, "2024年度");
    const figures::ClassSummary &first = summary_->classes[1];
    EXPECT_EQ(first.name, "5年1組");
    EXPECT_EQ(first.struggleLevels, std::vector<int>{3});
    EXPECT_EQ(first.levels[3].strugglingPupils, std::vector<std::string>{"o'neil, j"});
    // Only さくら did level 1 in 5年1組; o'neil worked at levels 3 and 4.
    EXPECT_EQ(first.levels[1].pupils, 1);
    EXPECT_TRUE(summary_->classes[2].struggleLevels.empty());
    EXPECT_EQ(summary_->classes[2].levels[0].figures.problems, 8);
}

// The scanner keeps what it read per file and rereads a file only when its size or time differs.
TEST(RecordFolderScanner, ReadsOnlyTheFilesThatChanged) {
    fixture::FixtureFolder folder;
    RecordFolderScanner scanner;
    EXPECT_EQ(scanner.scan(folder.root()).sets, 8);
    // Damage a file behind the scanner's back without changing its size or
    // time: the scan keeps what it read before.
    const QString taro = folder.path(QStringLiteral("5年2組/たろう_0617_1010.Rec"));
    // The original bytes are needed only for their size.
    const QByteArray before = [&] {
        QFile f(taro);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Same size and the fixture's evening time: the scan below must not see this change.
    fixture::writeFile(taro, std::string(static_cast<std::size_t>(before.size()), 'x'), fixture::evening(2024, 6, 17));
    EXPECT_EQ(scanner.scan(folder.root()).sets, 8);
    // A real change: another set appended.
    folder.write(QStringLiteral("5年2組/たろう_0617_1010.Rec"),
                 {"ミルタナ 'たろう'", "レベル02,'スタート','10:30:00'", "'3.6 X 7 = ','25.2',○,12,12'"},
                 fixture::evening(2024, 6, 18));
    const figures::Summary after = scanner.scan(folder.root());
    // The rewritten file replaces たろう's finished level-1 set with a level-2 set that has no menu
    // line, so the total stays at 8.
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
    // A short interval, so that several looks fall within the 50 ms wait below.
    watcher.setLookInterval(20);
    watcher.setFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(watcher));
    // Attached after the first reading, so that reading's signal is not counted.
    QSignalSpy changed(&watcher, &RecordFolderWatcher::summaryChanged);
    const QDateTime first = watcher.lookedAt();
    // Waits until a look more than 50 ms after the first has ended; that look found nothing new.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.lookedAt() > first.addMSecs(50); }, 10000));
    EXPECT_EQ(changed.count(), 0);
    // A look that finds nothing new moves lookedAt but leaves readAt at the first look.
    EXPECT_EQ(watcher.readAt(), first);

    folder.write(QStringLiteral("5年2組/ゆうと_0620_0900.REC"),
                 {"ミルタナ 'ゆうと'", "レベル01,'スタート','09:00:30'", "'0.2 X 6 = ','1.2',○,4,4'"},
                 fixture::evening(2024, 6, 20));
    // The summary is polled rather than the signal, since a look may bring the file at any time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.summary().findPupil("5年2組", "ゆうと") != nullptr; }, 10000));
    ASSERT_TRUE(QFile::remove(folder.path(QStringLiteral("5年2組/ゆうと_0620_0900.REC"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.summary().findPupil("5年2組", "ゆうと") == nullptr; }, 10000));
    // With the file gone, the summary falls back to the fixture's 8 sets.
    EXPECT_EQ(watcher.summary().sets, 8);
}

TEST(RecordFolderWatcher, ReadsTheFolderAgainWhenARecordFileIsWritten) {
    fixture::FixtureFolder folder;
    RecordFolderWatcher watcher;
    watcher.setDelay(0);
    // Attached before setFolder, so the first reading's signal is counted: exactly one.
    QSignalSpy changed(&watcher, &RecordFolderWatcher::summaryChanged);
    watcher.setFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(watcher));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(watcher.summary().sets, 8);

    // A pupil's next set, written the same evening (the year of a record
    // file is that of its last change).
    auto lines = fixture::sakuraLines();
    // A level-3 set of one problem with no menu line: it counts as a set, 8 becomes 9, and gives
    // level 3 one problem.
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

// The hook runs after the listing and before any file is read, and here deletes the whole folder.
TEST(RecordFolderScanner, MarksAFolderThatGoesWhileItIsRead) {
    fixture::FixtureFolder folder;
    RecordFolderScanner scanner;
    // The stick is pulled after the folder was listed.
    scanner.setBetweenListingAndReading([&] { QDir(folder.root()).removeRecursively(); });
    const figures::Summary summary = scanner.scan(folder.root());
    EXPECT_TRUE(summary.folderMissing);
    EXPECT_FALSE(summary.complete());
    // 6 record files and 2 copy files from the listing, 8 in all, each named as unread.
    EXPECT_EQ(summary.unreadFiles.size(), 8u); // every listed file, named
}

// After the rescan finds no folder, the watcher flags it but keeps the 8 sets it had.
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

namespace mirutana::summary {
namespace {

// Namesakes in two classes on disk, copies in each class or in one folder
// above them, one set still going: the figures agree with a count made here
// straight from the marks written.
struct Written {
    // One set as signIn wrote it; ended tells whether its menu line was written.
    std::string className, pupil, marks;
    bool ended;
};

// Builds one record file: the header, then per set a level-1 start line one minute after the last,
// one answer line per attempt and, if ended, a menu line at second 59 of that minute. Each set is
// also added to written for the recount. The hour never rolls over, so minute plus the number of
// sets must stay below 60; here at most 30 + 3.
std::vector<std::string> signIn(const std::string &name, int hour, int minute,
                                const std::vector<std::pair<std::string, bool>> &sets, std::vector<Written> &written,
                                const std::string &className) {
    // One problem per mark, so a set holds at most twelve marks.
    static const char *problems[] = {"0.2 X 6", "0.3 X 4", "0.4 X 3", "0.6 X 2", "0.7 X 3", "0.8 X 3",
                                     "0.9 X 3", "0.3 X 6", "0.4 X 4", "0.6 X 3", "0.7 X 4", "0.8 X 4"};
    const auto clock = [](int h, int m, int s) {
        char text[40];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
        return std::string(text);
    };
    std::vector<std::string> lines{"ミルタナ '" + name + "'"};
    for (const auto &[marks, ended] : sets) {
        ++minute;
        lines.push_back("レベル01,'スタート','" + clock(hour, minute, 0) + "'");
        // Seconds since the set's start, 3 more per attempt. For a 'w' first, the lines end in
        // "'9',×,3,3'" and then "'1',○,6,3'".
        int t = 0;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const std::string p = std::string("'") + problems[i] + " = ','";
            const auto answer = [&](bool right) {
                t += 3;
                lines.push_back(p + (right ? "1',○," : "9',×,") + std::to_string(t) + ",3'");
            };
            // 'o' is right at once, 'w' wrong then right, and 'x' wrong three times with no right
            // answer.
            if (marks[i] == 'o') answer(true);
            if (marks[i] == 'w') answer(false), answer(true);
            if (marks[i] == 'x') answer(false), answer(false), answer(false);
        }
        if (ended) lines.push_back("レベル01,'メニューへもどる','" + clock(hour, minute, 59) + "'");
        written.push_back({className, name, marks, ended});
    }
    return lines;
}

TEST(RecordFolderScanner, CountsNamesakesInTwoClassesLikeACountByHand) {
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "one copy folder above the classes" : "a copy folder in each class");
        QTemporaryDir dir;
        std::vector<Written> written;
        std::map<std::string, std::vector<std::string>> lastLines; // by copy file path
        const auto write = [&](const std::string &relative, const std::vector<std::string> &lines, int d, int h,
                               int m) {
            fixture::writeFile(QDir(dir.path()).filePath(QString::fromStdString(relative)), fixture::recordBytes(lines),
                               QDateTime(QDate(2024, 6, d), QTime(h, m)));
        };
        // Each pupil-day takes the next of these plans in turn, through plan++ % 3.
        const std::vector<std::pair<std::string, bool>> plans[] = {
            {{"ooooo", true}, {"owoxo", true}},
            {{"oooowooo", true}, {"ow", false}},
            {{"xxooo", true}, {"wwwww", true}, {"o", true}},
        };
        int plan = 0;
        for (const std::string className : {"5年1組", "5年2組"})
            for (const std::string pupil : {"ひまり", "たろう", "さくら"}) {
                // さくら is only in 5年1組, which gives five pupils.
                if (pupil == "さくら" && className == "5年2組") continue;
                // Three lessons; 5年2組 signs in half an hour after 5年1組.
                const int late = className == "5年2組" ? 30 : 0;
                for (int d = 10; d <= 12; ++d) {
                    auto sets = plans[plan++ % 3];
                    // 5年2組's ひまり has just signed in, and is in her first set.
                    const bool going = d == 12 && className == "5年2組" && pupil == "ひまり";
                    if (going) sets = {{"ow", false}};
                    const auto lines = signIn(pupil, 10, late, sets, written, className);
                    char name[64];
                    // For example, ひまり in 5年2組 on the 12th gives ひまり_0612_1030.REC.
                    std::snprintf(name, sizeof name, "%s_06%02d_10%02d.REC", pupil.c_str(), d, late);
                    write(className + "/rec/" + name, lines, d, going ? 10 : 18, going ? 40 : 0);
                    // The copy is overwritten each day and so holds the last day's lines. In
                    // shared mode the namesakes of both classes write the same path, such as
                    // copy/ひまり.dat, and the later class's lines stay.
                    const std::string copy = (shared ? "copy/" : className + "/copy/") + pupil + ".dat";
                    lastLines[copy] = lines;
                    write(copy, lines, d, going ? 10 : 18, going ? 40 : 0);
                }
            }

        RecordFolderScanner scanner;
        figures::SummaryOptions options;
        // 12 June at 10:40, as seconds since midnight.
        options.now = figures::LocalMoment{day(2024, 6, 12), 10 * 3600 + 40 * 60};
        const figures::Summary summary = scanner.scan(dir.path(), options);
        ASSERT_TRUE(summary.complete());
        int sets = 0;
        for (const auto &[className, pupil] : {std::pair<std::string, std::string>{"5年1組", "ひまり"},
                                               {"5年1組", "たろう"},
                                               {"5年1組", "さくら"},
                                               {"5年2組", "ひまり"},
                                               {"5年2組", "たろう"}}) {
            SCOPED_TRACE(className + " " + pupil);
            int finished = 0, cutShort = 0, problems = 0, firstTry = 0, later = 0, wrongThrice = 0;
            for (const Written &w : written) {
                if (w.className != className || w.pupil != pupil) continue;
                const int n = static_cast<int>(w.marks.size());
                ((w.ended && (n == 5 || n == 8 || n == 10) && w.marks.back() != 'x') ? finished : cutShort)++;
                problems += n;
                firstTry += static_cast<int>(std::count(w.marks.begin(), w.marks.end(), 'o'));
                later += static_cast<int>(std::count(w.marks.begin(), w.marks.end(), 'w'));
                wrongThrice += static_cast<int>(std::count(w.marks.begin(), w.marks.end(), 'x'));
            }
            const figures::PupilSummary *found = summary.findPupil(className, pupil);
            ASSERT_NE(found, nullptr);
            // signIn writes only level-1 sets, so the level-0 totals equal level 1.
            const figures::LevelFigures &f = found->levels[0];
            EXPECT_EQ(f.setsFinished, finished);
            EXPECT_EQ(f.setsCutShort, cutShort);
            EXPECT_EQ(f.problems, problems);
            EXPECT_EQ(f.firstTry, firstTry);
            EXPECT_EQ(f.later, later);
            EXPECT_EQ(f.wrongThrice, wrongThrice);
            EXPECT_EQ(found->workingNow(), className == "5年2組" && pupil == "ひまり");
            sets += finished + cutShort;
        }
        // The summary's sets equal the recount over the five pupils, so no copy added sets of its
        // own.
        EXPECT_EQ(summary.sets, sets);
        EXPECT_EQ(summary.pupils.size(), 5u);
    }
}

} // namespace
} // namespace mirutana::summary
