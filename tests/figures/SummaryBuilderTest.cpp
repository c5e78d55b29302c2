#include "figures/SummaryBuilder.h"
#include "figures/FigureText.h"
#include "figures/RecordFileParser.h"
#include "figures/RecordFixture.h"
#include "figures/SetAssembler.h"
#include "rules/StringByteSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace mirutana::figures {
namespace {

using fixture::day;
using fixture::sakuraLines;
using fixture::source;
using fixture::summarise;

const LevelFigures &figures(const Summary &summary, const std::string &className, const std::string &name, int level) {
    const PupilSummary *pupil = summary.findPupil(className, name);
    if (!pupil) throw std::runtime_error("no pupil " + name);
    return pupil->levels[static_cast<std::size_t>(level)];
}

void expectSakura(const Summary &summary, const std::string &className) {
    const auto &one = figures(summary, className, "さくら", 1);
    EXPECT_EQ(one.setsFinished, 1);
    EXPECT_EQ(one.setsCutShort, 0);
    EXPECT_EQ(one.problems, 5);
    EXPECT_EQ(one.firstTry, 4);
    EXPECT_EQ(one.later, 1);
    EXPECT_EQ(one.wrongThrice, 0);
    EXPECT_DOUBLE_EQ(one.medianSeconds, 8); // 8, 11, 21, 7, 6
    EXPECT_EQ(one.lastDate, day(2024, 6, 15));
    // Left with the menu button after one problem: cut short.
    const auto &two = figures(summary, className, "さくら", 2);
    EXPECT_EQ(two.setsFinished, 0);
    EXPECT_EQ(two.setsCutShort, 1);
    EXPECT_EQ(two.problems, 1);
    EXPECT_EQ(two.firstTry, 1);
    EXPECT_EQ(figures(summary, className, "さくら", 0).problems, 6);
}

TEST(SummaryBuilder, ReadsTheWorkedExample) {
    const auto summary = summarise({source("5年1組/さくら_0615_0905.REC", "5年1組", sakuraLines(), day(2024, 6, 15))});
    ASSERT_EQ(summary.pupils.size(), 1u);
    expectSakura(summary, "5年1組");
    EXPECT_EQ(summary.sets, 2);
    EXPECT_EQ(summary.unreadableLines, 0);
}

TEST(SummaryBuilder, CountsACopyBesideItsRecordFileOnce) {
    for (bool copyFirst : {false, true}) {
        std::vector<RecordFileSource> sources{
            source("5年1組/さくら_0615_0905.REC", "5年1組", sakuraLines(), day(2024, 6, 15)),
            source("5年1組/kiroku/さくら.dat", "5年1組", sakuraLines(), day(2024, 6, 15))};
        if (copyFirst) std::swap(sources[0], sources[1]);
        const auto summary = summarise(sources);
        EXPECT_EQ(summary.recordFiles, 1);
        EXPECT_EQ(summary.copyFiles, 1);
        EXPECT_EQ(summary.sets, 2);
        expectSakura(summary, "5年1組");
    }
}

TEST(SummaryBuilder, ReadsACopyFileAloneLikeItsRecordFile) {
    const auto summary = summarise({source("5年1組/さくら.dat", "5年1組", sakuraLines(), day(2024, 6, 15))});
    expectSakura(summary, "5年1組");
}

TEST(SummaryBuilder, CountsASetCopiedTwiceOnceAndKeepsTheLongerCopy) {
    // The stick was copied during the lesson, in the middle of the first set,
    // and again after it.
    auto during = sakuraLines();
    during.resize(5);
    const auto summary = summarise({source("朝/さくら_0615_0905.REC", "5年1組", during, day(2024, 6, 15)),
                                    source("帰り/さくら_0615_0905.REC", "5年1組", sakuraLines(), day(2024, 6, 15))});
    EXPECT_EQ(summary.sets, 2);
    EXPECT_EQ(summary.duplicateSets, 1);
    expectSakura(summary, "5年1組");
}

TEST(SummaryBuilder, CountsASetWithoutItsMenuReturnAsCutShort) {
    // The drill was quit while the pupil was at the second attempt of a problem.
    const auto summary = summarise({source("たろう_0616_1010.REC", "5年2組",
                                           {"ミルタナ 'たろう'", "レベル03,'スタート','10:11:00'",
                                            "'0.2 X 4 = ','0.8',○,5,5'", "'0.3 X 2 = ','6',×,12,7'"},
                                           day(2024, 6, 16))});
    const auto &three = figures(summary, "5年2組", "たろう", 3);
    EXPECT_EQ(three.setsFinished, 0);
    EXPECT_EQ(three.setsCutShort, 1);
    EXPECT_EQ(three.problems, 1);
    EXPECT_EQ(three.unsettled, 1);
    EXPECT_EQ(three.decimalPointErrors, 1);
    EXPECT_DOUBLE_EQ(three.medianSeconds, 5);
}

TEST(SummaryBuilder, SettlesProblemsByTheirAttempts) {
    // ×: three wrong answers; then a set of 5 whose fifth problem went wrong
    // three times goes on with a sixth.
    const auto summary =
        summarise({source("けん_0617_0900.REC", "5年1組",
                          {"ミルタナ 'けん'", "レベル01,'スタート','09:00:00'", "'0.4 X 3 = ','12',×,10,10'",
                           "'0.4 X 3 = ','0.12',×,20,20'", "'0.4 X 3 = ','1.20',×,30,30'",
                           "'0.6 X 3 = ','1.8',○,40,10'", "'0.7 X 3 = ','2.1',○,50,10'", "'0.8 X 3 = ','2.4',○,60,10'",
                           "'0.9 X 3 = ','27',×,70,10'", "'0.9 X 3 = ','2.8',×,80,20'", "'0.9 X 3 = ','2.9',×,90,30'",
                           "'0.3 X 4 = ','1.2',○,95,5'", "レベル01,'メニューへもどる','09:01:40'"},
                          day(2024, 6, 17))});
    const auto &one = figures(summary, "5年1組", "けん", 1);
    EXPECT_EQ(one.problems, 6);
    EXPECT_EQ(one.firstTry, 4);
    EXPECT_EQ(one.wrongThrice, 2);
    EXPECT_EQ(one.decimalPointErrors, 3);    // 12, 0.12, 27
    EXPECT_EQ(one.formErrors, 1);            // 1.20
    EXPECT_DOUBLE_EQ(one.medianSeconds, 10); // 30, 10, 10, 10, 30, 5
}

// Two bands signed in as けん: band 1 started level 1 before band 2's sign-in
// started the copy file anew, so the copy holds band 1's answers without
// their level start, then band 1's level-3 set mixed with band 2's level-5 set.
std::vector<std::string> mixedCopyLines() {
    return {"ミルタナ 'けん'",
            "'0.3 X 7 = ','2.1',○,70,9'",
            "レベル05,'スタート','10:01:30'",
            "'0.6 X 4 = ','2.4',○,85,15'",
            "'23.4 X 6 = ','140.4',○,20,20'",
            "'0.7 X 8 = ','56',×,105,20'",
            "'0.7 X 8 = ','5.6',○,110,25'",
            "レベル01,'メニューへもどる','10:02:02'",
            "レベル03,'スタート','10:02:10'",
            "'0.2 X 3 = ','0.6',○,6,6'",
            "'41.7 X 3 = ','12.51',×,50,30'",
            "'0.4 X 2 = ','8',×,14,8'",
            "'41.7 X 3 = ','125.1',○,57,37'",
            "'0.4 X 2 = ','0.8',○,20,14'",
            "'0.3 X 3 = ','0.9',○,25,5'",
            "レベル01,'メニューへもどる','10:02:36'"};
}

void expectMixedSets(const Summary &summary) {
    // Three problems, then the menu: no set of 5, 8 or 10 ends there.
    const auto &three = figures(summary, "5年1組", "けん", 3);
    EXPECT_EQ(three.setsCutShort, 1);
    EXPECT_EQ(three.problems, 3);
    EXPECT_EQ(three.firstTry, 2);
    EXPECT_EQ(three.later, 1);
    EXPECT_EQ(three.decimalPointErrors, 1);
    const auto &five = figures(summary, "5年1組", "けん", 5);
    EXPECT_EQ(five.setsCutShort, 1);
    EXPECT_EQ(five.problems, 2);
    EXPECT_EQ(five.firstTry, 1);
    EXPECT_EQ(five.later, 1);
    EXPECT_EQ(five.decimalPointErrors, 1);
}

TEST(SummaryBuilder, TellsApartTwoBandsMixedInOneCopyFile) {
    const auto summary = summarise({source("5年1組/けん.dat", "5年1組", mixedCopyLines(), day(2024, 6, 1))});
    expectMixedSets(summary);
    EXPECT_EQ(figures(summary, "5年1組", "けん", 1).sets(), 0);
    EXPECT_EQ(summary.linesOutsideSets, 4);
}

TEST(SummaryBuilder, TakesTheBandsOfAMixedCopyFromTheirRecordFiles) {
    const std::vector<std::string> band1{"ミルタナ 'けん'",
                                         "レベル01,'スタート','10:00:10'",
                                         "'0.3 X 7 = ','2.1',○,70,9'",
                                         "'0.6 X 4 = ','2.4',○,85,15'",
                                         "'0.7 X 8 = ','56',×,105,20'",
                                         "'0.7 X 8 = ','5.6',○,110,25'",
                                         "レベル01,'メニューへもどる','10:02:02'",
                                         "レベル03,'スタート','10:02:10'",
                                         "'0.2 X 3 = ','0.6',○,6,6'",
                                         "'0.4 X 2 = ','8',×,14,8'",
                                         "'0.4 X 2 = ','0.8',○,20,14'",
                                         "'0.3 X 3 = ','0.9',○,25,5'",
                                         "レベル01,'メニューへもどる','10:02:36'"};
    const std::vector<std::string> band2{"ミルタナ 'けん'", "レベル05,'スタート','10:01:30'",
                                         "'23.4 X 6 = ','140.4',○,20,20'", "'41.7 X 3 = ','12.51',×,50,30'",
                                         "'41.7 X 3 = ','125.1',○,57,37'"};
    const auto copy = source("5年1組/けん.dat", "5年1組", mixedCopyLines(), day(2024, 6, 1));
    const auto rec1 = source("5年1組/けん_0601_1000.REC", "5年1組", band1, day(2024, 6, 1));
    const auto rec2 = source("5年1組/けん_0601_1001.REC", "5年1組", band2, day(2024, 6, 1));

    const auto both = summarise({copy, rec1, rec2});
    expectMixedSets(both);
    EXPECT_EQ(figures(both, "5年1組", "けん", 1).problems, 3);
    EXPECT_EQ(both.linesOutsideSets, 0);
    EXPECT_EQ(both.sets, 3);

    // Without band 2's record file its set comes from the copy alone.
    const auto one = summarise({copy, rec1});
    expectMixedSets(one);
    EXPECT_EQ(figures(one, "5年1組", "けん", 1).problems, 3);
    EXPECT_EQ(one.linesOutsideSets, 0);
    EXPECT_EQ(one.sets, 3);
}

TEST(SummaryBuilder, KeepsASetCutShortApartFromTheNextSetInTheSameFile) {
    // The drill was quit in the middle of a problem and started again within
    // the minute: the same record file goes on with a new sign-in, whose
    // first problem happens to be the one left open.
    const auto summary = summarise(
        {source("けい_0620_0900.REC", "5年1組",
                {"ミルタナ 'けい'", "レベル01,'スタート','09:00:05'", "'0.2 X 6 = ','1.2',○,6,6'",
                 "'0.7 X 3 = ','21',×,15,9'", "ミルタナ 'けい'", "レベル01,'スタート','09:00:50'",
                 "'0.7 X 3 = ','2.1',○,5,5'", "'0.4 X 3 = ','1.2',○,11,6'", "'0.6 X 2 = ','1.2',○,15,4'",
                 "'0.8 X 3 = ','2.4',○,20,5'", "'0.9 X 3 = ','2.7',○,25,5'", "レベル01,'メニューへもどる','09:01:20'"},
                day(2024, 6, 20))});
    const auto &one = figures(summary, "5年1組", "けい", 1);
    EXPECT_EQ(one.setsCutShort, 1);
    EXPECT_EQ(one.setsFinished, 1);
    EXPECT_EQ(one.problems, 6);
    EXPECT_EQ(one.firstTry, 6);
    EXPECT_EQ(one.unsettled, 1);
    EXPECT_EQ(one.decimalPointErrors, 1);
}

TEST(SummaryBuilder, CountsUnreadableLinesAndReadsDamagedFilesAsFarAsTheyGo) {
    // Bytes that are no Windows-31J characters, then a last line cut off by a crash.
    std::string damaged =
        fixture::recordBytes({"ミルタナ 'ゆい'", "レベル02,'スタート','13:00:00'", "'3.6 X 7 = ','25.2',○,12,12'"});
    damaged += "\x81\x81\xFF garbage\r\n";
    damaged += fixture::recordBytes({"'4.7 X 3 = ','14.1',○,20,8'"});
    damaged += "'\xFF\xFE" + fixture::recordBytes({" X 3 = ','1',○,2,2'"});
    damaged += *rules::Windows31J::encode("'5.3 X 3 = ','15.");
    RecordFileSource file = source("ゆい_0618_1259.REC", "5年3組", {}, day(2024, 6, 18));
    file.bytes = damaged;
    const auto empty = source("empty_0618_1000.REC", "5年3組", {}, day(2024, 6, 18));
    const auto summary = summarise({file, empty});
    const auto &two = figures(summary, "5年3組", "ゆい", 2);
    EXPECT_EQ(two.setsCutShort, 1);
    EXPECT_EQ(two.problems, 2);
    EXPECT_EQ(summary.unreadableLines, 3);
    ASSERT_EQ(summary.unreadable.size(), 3u);
    EXPECT_EQ(summary.unreadable[0].path, "ゆい_0618_1259.REC");
    EXPECT_EQ(summary.unreadable[0].lineNumber, 4);
    EXPECT_EQ(summary.unreadable[2].lineNumber, 7);
    EXPECT_EQ(summary.unreadable[2].text, "'5.3 X 3 = ','15.");
    EXPECT_EQ(summary.recordFiles, 2);
}

TEST(SummaryBuilder, DatesSetsFromTheFileNameAndTheYearOfTheLastChange) {
    // Signed in on 31 December at 23:50, the file last changed in January
    // (the year's last set ran past midnight).
    const auto summary =
        summarise({source("なな_1231_2350.REC", "5年1組",
                          {"ミルタナ 'なな'", "レベル01,'スタート','23:51:00'", "'0.4 X 3 = ','1.2',○,5,5'",
                           "レベル01,'メニューへもどる','23:51:10'", "レベル01,'スタート','00:02:00'",
                           "'0.4 X 3 = ','1.2',○,5,5'", "レベル01,'メニューへもどる','00:02:10'"},
                          day(2025, 1, 1), 600),
                   source("なな.dat", "5年1組",
                          {"ミルタナ 'なな'", "レベル02,'スタート','23:00:00'", "'3.6 X 7 = ','25.2',○,12,12'",
                           "レベル01,'メニューへもどる','23:00:20'"},
                          day(2025, 3, 5), 8 * 3600)});
    const PupilSummary *nana = summary.findPupil("5年1組", "なな");
    ASSERT_NE(nana, nullptr);
    ASSERT_EQ(nana->days.size(), 3u);
    EXPECT_EQ(nana->days[0].date, day(2024, 12, 31));
    EXPECT_EQ(nana->days[1].date, day(2025, 1, 1));
    // A copy file's date is its last change; a set later in the day was the day before.
    EXPECT_EQ(nana->days[2].date, day(2025, 3, 4));
    EXPECT_EQ(nana->levels[1].lastDate, day(2025, 1, 1));
}

TEST(SummaryBuilder, FindsTheLevelsWhereMostPupilsOfAClassStruggle) {
    // At level 1: two of three pupils below seven in ten at the first try; at
    // level 2 one of two.
    auto set = [](const std::string &name, int level, int right, int wrong) {
        std::vector<std::string> lines{"ミルタナ '" + name + "'",
                                       std::string("レベル0") + std::to_string(level) + ",'スタート','09:00:00'"};
        const char *problems[] = {"0.2 X 6 = ", "0.3 X 4 = ", "0.4 X 3 = ", "0.6 X 2 = ", "0.7 X 3 = ",
                                  "0.8 X 3 = ", "0.9 X 3 = ", "0.3 X 6 = ", "0.4 X 4 = ", "0.6 X 3 = "};
        int i = 0, t = 0;
        for (int r = 0; r < right; ++r, ++i) {
            t += 5;
            lines.push_back("'" + std::string(problems[i]) + "','1',○," + std::to_string(t) + ",5'");
        }
        for (int w = 0; w < wrong; ++w, ++i) {
            t += 5;
            lines.push_back("'" + std::string(problems[i]) + "','9',×," + std::to_string(t) + ",5'");
            t += 5;
            lines.push_back("'" + std::string(problems[i]) + "','1',○," + std::to_string(t) + ",10'");
        }
        lines.push_back("レベル01,'メニューへもどる','09:05:00'");
        return lines;
    };
    const auto summary = summarise({
        source("a_0601_0900.REC", "1組", set("あ", 1, 2, 3), day(2024, 6, 1)),
        source("i_0601_0900.REC", "1組", set("い", 1, 3, 2), day(2024, 6, 1)),
        source("u_0601_0900.REC", "1組", set("う", 1, 5, 0), day(2024, 6, 1)),
        source("a_0602_0900.REC", "1組", set("あ", 2, 8, 2), day(2024, 6, 2)),
        source("i_0602_0900.REC", "1組", set("い", 2, 1, 4), day(2024, 6, 2)),
    });
    ASSERT_EQ(summary.classes.size(), 1u);
    const ClassSummary &group = summary.classes[0];
    EXPECT_EQ(group.pupils.size(), 3u);
    EXPECT_EQ(group.levels[1].pupils, 3);
    EXPECT_EQ(group.levels[1].struggling, 2);
    EXPECT_EQ(group.levels[2].pupils, 2);
    EXPECT_EQ(group.levels[2].struggling, 1);
    EXPECT_EQ(group.struggleLevels, (std::vector<int>{1, 2}));
    EXPECT_EQ(group.levels[1].strugglingPupils, (std::vector<std::string>{"あ", "い"}));
    EXPECT_EQ(group.levels[1].figures.problems, 15);
    EXPECT_EQ(group.levels[1].figures.firstTry, 10);
}

} // namespace
} // namespace mirutana::figures

namespace mirutana::figures {
namespace {

// A set of `marks` at level 1 starting at 13:06: "o" right, "x" wrong three
// times, "w" wrong once then right; `menu` ends it with the menu return.
std::vector<std::string> setLines(const std::string &name, const std::string &marks, bool menu = true,
                                  const std::string &start = "13:06:00") {
    static const char *problems[] = {"0.2 X 6", "0.3 X 4", "0.4 X 3", "0.6 X 2", "0.7 X 3", "0.8 X 3",
                                     "0.9 X 3", "0.3 X 6", "0.4 X 4", "0.6 X 3", "0.7 X 4", "0.8 X 4"};
    std::vector<std::string> lines{"ミルタナ '" + name + "'", "レベル01,'スタート','" + start + "'"};
    int t = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const std::string p = std::string("'") + problems[i] + " = ','";
        const auto answer = [&](bool right) {
            t += 4;
            lines.push_back(p + (right ? "1',○," : "9',×,") + std::to_string(t) + ",4'");
        };
        if (marks[i] == 'o') answer(true);
        if (marks[i] == 'w') answer(false), answer(true);
        if (marks[i] == 'x') answer(false), answer(false), answer(false);
    }
    if (menu) lines.push_back("レベル01,'メニューへもどる','13:09:00'");
    return lines;
}

struct EndCase {
    const char *what;
    std::string marks;
    bool menu;
    bool finished;
};

void PrintTo(const EndCase &c, std::ostream *os) { *os << c.what; }

class SetEnd : public ::testing::TestWithParam<EndCase> {};

// The menu return follows both a set's end and the band's menu button; only
// a set the drill could have ended counts as finished.
TEST_P(SetEnd, CountsASetFinishedOnlyWhenTheDrillCouldHaveEndedIt) {
    const EndCase &c = GetParam();
    const auto summary =
        summarise({source("ひまり_0613_1306.REC", "5年1組", setLines("ひまり", c.marks, c.menu), day(2024, 6, 13))});
    const auto &one = figures(summary, "5年1組", "ひまり", 1);
    EXPECT_EQ(one.setsFinished, c.finished ? 1 : 0);
    EXPECT_EQ(one.setsCutShort, c.finished ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Sets, SetEnd,
                         ::testing::Values(EndCase{"five right", "ooooo", true, true},
                                           EndCase{"eight, one after a wrong", "oowooooo", true, true},
                                           EndCase{"ten", "oooooooooo", true, true},
                                           EndCase{"fifth ×, ended at the sixth",
                                                   "oooox"
                                                   "o",
                                                   true, true},
                                           EndCase{"menu after four", "oooo", true, false},
                                           EndCase{"menu after six, the fifth right", "oooooo", true, false},
                                           EndCase{"menu after a third wrong answer", "oooox", true, false},
                                           EndCase{"menu after one", "o", true, false},
                                           EndCase{"no menu return", "ooooo", false, false}));

TEST(SummaryBuilder, KeepsSetsApartThatAreNotTheSameWork) {
    // The same start time of day on another date, and a pupil of the same
    // name in another class: neither is a copy of the other.
    const auto summary =
        summarise({source("5年1組/さくら_0409_1306.REC", "5年1組", setLines("さくら", "ooooo"), day(2024, 4, 9)),
                   source("5年1組/さくら_0613_1306.REC", "5年1組", setLines("さくら", "ooooo"), day(2024, 6, 13)),
                   source("5年1組/ひまり_0613_1306.REC", "5年1組", setLines("ひまり", "ooooo"), day(2024, 6, 13)),
                   source("5年2組/ひまり_0613_1306.REC", "5年2組", setLines("ひまり", "ooooo"), day(2024, 6, 13)),
                   // The copy of 5年1組's ひまり, cut short: the same work.
                   source("5年1組/ひまり.dat", "5年1組", setLines("ひまり", "ooo", false), day(2024, 6, 13))});
    EXPECT_EQ(figures(summary, "5年1組", "さくら", 1).sets(), 2);
    EXPECT_EQ(figures(summary, "5年1組", "さくら", 1).lastDate, day(2024, 6, 13));
    EXPECT_EQ(figures(summary, "5年1組", "ひまり", 1).sets(), 1);
    EXPECT_EQ(figures(summary, "5年2組", "ひまり", 1).sets(), 1);
    EXPECT_EQ(summary.sets, 4);
}

TEST(SummaryBuilder, CountsACopyOnceThatWasCopiedAgainDaysLater) {
    // The copy folder copied to the school's server a week later, its
    // files dated by that copy; さくら signed in at 13:06 on two days.
    const auto summary = summarise({
        source("5年1組/さくら_0409_1306.REC", "5年1組", setLines("さくら", "ooooo"), day(2024, 4, 9)),
        source("5年1組/さくら_0613_1306.REC", "5年1組", setLines("さくら", "ooooo"), day(2024, 6, 13)),
        source("5年1組/さくら.dat", "5年1組", setLines("さくら", "ooooo"), day(2024, 6, 20)),
    });
    EXPECT_EQ(summary.sets, 2);
    // The stick copied in the middle of the set, the copy after it.
    const auto during = summarise({
        source("5年1組/さくら_0613_1306.REC", "5年1組", setLines("さくら", "ooo", false), day(2024, 6, 13)),
        source("5年1組/さくら.dat", "5年1組", setLines("さくら", "ooooo"), day(2024, 6, 20)),
    });
    EXPECT_EQ(during.sets, 1);
    EXPECT_EQ(figures(during, "5年1組", "さくら", 1).setsFinished, 1);
    EXPECT_EQ(figures(during, "5年1組", "さくら", 1).lastDate, day(2024, 6, 13));
    EXPECT_EQ(figures(summary, "5年1組", "さくら", 1).lastDate, day(2024, 6, 13));
}

TEST(SummaryBuilder, PutsACopyFolderBesideTheClassesIntoThePupilsClass) {
    // Record files per class, the copies in one shared folder beside them;
    // ひまり of both classes, her copy holding 5年2組's set.
    auto himari2 = setLines("ひまり", "ooooo", true, "10:00:00");
    const auto summary = summarise({
        source("5年1組/さくら_0613_1306.REC", "5年1組", setLines("さくら", "ooooo"), day(2024, 6, 13)),
        source("copy/さくら.dat", "copy", setLines("さくら", "oooooooo", true, "14:00:00"), day(2024, 6, 13)),
        source("5年1組/ひまり_0613_1306.REC", "5年1組", setLines("ひまり", "ooooo"), day(2024, 6, 13)),
        source("5年2組/ひまり_0613_1000.REC", "5年2組", himari2, day(2024, 6, 13)),
        source("copy/ひまり.dat", "copy", himari2, day(2024, 6, 13)),
    });
    ASSERT_EQ(summary.classes.size(), 2u);
    EXPECT_EQ(summary.classes[0].name, "5年1組");
    EXPECT_EQ(summary.classes[1].name, "5年2組");
    // The copy's later set, whose record file is not in the folder, joins さくら.
    EXPECT_EQ(figures(summary, "5年1組", "さくら", 1).sets(), 2);
    EXPECT_EQ(figures(summary, "5年2組", "ひまり", 1).sets(), 1);
    EXPECT_EQ(figures(summary, "5年1組", "ひまり", 1).sets(), 1);
    EXPECT_EQ(summary.sets, 4);
}

TEST(SummaryBuilder, PutsACopyIntoTheClassWhoseRecordFilesHoldItsLines) {
    // Namesakes in two classes began a set at the same minute; the copy is
    // the longer set of 5年2組's pupil.
    const auto longer = setLines("ひまり", "oooooooo");
    const auto summary = summarise({
        source("5年1組/ひまり_0613_1306.REC", "5年1組", setLines("ひまり", "ooooo"), day(2024, 6, 13)),
        source("5年2組/ひまり_0613_1306.REC", "5年2組", longer, day(2024, 6, 13)),
        source("copy/ひまり.dat", "copy", longer, day(2024, 6, 13)),
    });
    EXPECT_EQ(summary.sets, 2);
    EXPECT_EQ(summary.linesOutsideSets, 0);
    EXPECT_EQ(figures(summary, "5年1組", "ひまり", 1).problems, 5);
    EXPECT_EQ(figures(summary, "5年2組", "ひまり", 1).problems, 8);
}

TEST(SummaryBuilder, ListsAnOverlongLineAsUnreadableAndReadsOn) {
    auto file = source("5年1組/さくら_0615_0905.REC", "5年1組", {}, day(2024, 6, 15));
    const auto lines = sakuraLines();
    file.bytes = fixture::recordBytes({lines.begin(), lines.begin() + 5}) + std::string(100000, '7') + "\r\n" +
                 fixture::recordBytes({lines.begin() + 5, lines.end()});
    const auto summary = summarise({file});
    expectSakura(summary, "5年1組");
    ASSERT_EQ(summary.unreadable.size(), 1u);
    EXPECT_EQ(summary.unreadable[0].lineNumber, 6);
    EXPECT_TRUE(summary.unreadable[0].text.starts_with("（長すぎる行）7777")) << summary.unreadable[0].text;
}

TEST(SummaryBuilder, ReadsAFileSavedAgainAsUtf8LikeTheDrillsOwn) {
    std::string utf8;
    for (const auto &line : sakuraLines()) utf8 += line + "\r\n";
    for (const std::string &bytes : {"\xEF\xBB\xBF" + utf8, utf8}) {
        auto file = source("5年1組/さくら_0615_0905.REC", "5年1組", {}, day(2024, 6, 15));
        file.bytes = bytes;
        const auto summary = summarise({file});
        expectSakura(summary, "5年1組");
        EXPECT_EQ(summary.unreadableLines, 0);
    }
}

} // namespace
} // namespace mirutana::figures

namespace mirutana::figures {
namespace {

// Namesakes in two classes, each class with its record files, the copies
// either in a copy folder of each class or in one shared above them, and one
// ひまり in the middle of a set. The figures are counted again here straight
// from the marks each set was written with.
struct WrittenSet {
    std::string className;
    std::string pupil;
    std::string marks; // o ○, w △, x ×
    bool ended;
};

struct Namesakes {
    std::vector<RecordFileSource> sources;
    std::vector<WrittenSet> written;

    void record(const std::string &className, const std::string &pupil, const std::string &fileDate,
                const std::string &start, const std::string &marks, bool ended, std::chrono::sys_days day,
                int modified) {
        auto lines = setLines(pupil, marks, ended, start);
        sources.push_back(source(className + "/" + pupil + "_" + fileDate + ".REC", className, lines, day, modified));
        written.push_back({className, pupil, marks, ended});
    }
    void copy(const std::string &folder, const std::string &className, const std::string &pupil,
              const std::vector<std::string> &lines, std::chrono::sys_days day, int modified) {
        sources.push_back(source(folder + "/" + pupil + ".dat", className, lines, day, modified));
    }
};

// The figures of a pupil counted straight from the sets written.
LevelFigures countedByHand(const std::vector<WrittenSet> &written, const std::string &className,
                           const std::string &pupil) {
    LevelFigures f;
    for (const WrittenSet &set : written) {
        if (set.className != className || set.pupil != pupil) continue;
        const auto count = [&](char mark) {
            return static_cast<int>(std::count(set.marks.begin(), set.marks.end(), mark));
        };
        // A set the drill ends: 5, 8 or 10 problems and its menu return.
        const int problems = static_cast<int>(set.marks.size());
        ((set.ended && (problems == 5 || problems == 8 || problems == 10)) ? f.setsFinished : f.setsCutShort)++;
        f.problems += problems;
        f.firstTry += count('o');
        f.later += count('w');
        f.wrongThrice += count('x');
    }
    return f;
}

TEST(SummaryBuilder, KeepsNamesakesCopiesInTheirOwnClassesInEitherLayout) {
    const auto june14 = day(2024, 6, 14);
    constexpr int kTen = 10 * 3600;
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "one copy folder above the classes" : "a copy folder in each class");
        Namesakes folder;
        folder.record("5年1組", "ひまり", "0613_1300", "13:06:00", "oowoo", true, day(2024, 6, 13), 18 * 3600);
        folder.record("5年2組", "ひまり", "0613_1300", "13:06:00", "ooxoooow", true, day(2024, 6, 13), 18 * 3600);
        folder.record("5年1組", "さくら", "0613_1300", "13:06:00", "ooooo", true, day(2024, 6, 13), 18 * 3600);
        // This morning, 5年2組's ひまり is in the middle of a set; 5年1組's
        // finished hers a little before. (5年1組 comes first in order, which
        // a tie between the classes went to.)
        folder.record("5年2組", "ひまり", "0614_1000", "10:00:00", "ow", false, june14, kTen + 300);
        folder.record("5年1組", "ひまり", "0614_0930", "09:30:00", "wwooo", true, june14, kTen);
        const auto goingLines = setLines("ひまり", "ow", false, "10:00:00");
        if (shared) {
            // The copy of the last sign-in under the name: 5年2組's.
            folder.copy("copy", "copy", "ひまり", goingLines, june14, kTen + 300);
            folder.copy("copy", "copy", "さくら", setLines("さくら", "ooooo"), day(2024, 6, 13), 18 * 3600);
        } else {
            folder.copy("5年2組/copy", "5年2組", "ひまり", goingLines, june14, kTen + 300);
            folder.copy("5年1組/copy", "5年1組", "ひまり", setLines("ひまり", "wwooo", true, "09:30:00"), june14, kTen);
            folder.copy("5年1組/copy", "5年1組", "さくら", setLines("さくら", "ooooo"), day(2024, 6, 13), 18 * 3600);
        }

        std::vector<ParsedRecordFile> parsed;
        for (const auto &s : folder.sources) parsed.push_back(RecordFileParser::parse(s));
        std::vector<const ParsedRecordFile *> files;
        for (const auto &p : parsed) files.push_back(&p);
        SummaryOptions options;
        options.now = LocalMoment{june14, kTen + 360};
        const Summary summary = SummaryBuilder::build(files, options);

        int sets = 0;
        for (const auto &[className, pupil] :
             {std::pair<std::string, std::string>{"5年1組", "ひまり"}, {"5年2組", "ひまり"}, {"5年1組", "さくら"}}) {
            SCOPED_TRACE(className + " " + pupil);
            const LevelFigures expected = countedByHand(folder.written, className, pupil);
            const LevelFigures &got = figures(summary, className, pupil, 0);
            EXPECT_EQ(got.setsFinished, expected.setsFinished);
            EXPECT_EQ(got.setsCutShort, expected.setsCutShort);
            EXPECT_EQ(got.problems, expected.problems);
            EXPECT_EQ(got.firstTry, expected.firstTry);
            EXPECT_EQ(got.later, expected.later);
            EXPECT_EQ(got.wrongThrice, expected.wrongThrice);
            sets += expected.sets();
        }
        EXPECT_EQ(summary.sets, sets);
        EXPECT_EQ(summary.pupils.size(), 3u);
        EXPECT_TRUE(summary.findPupil("5年2組", "ひまり")->workingNow());
        EXPECT_FALSE(summary.findPupil("5年1組", "ひまり")->workingNow());
    }
}

} // namespace
} // namespace mirutana::figures

namespace mirutana::figures {
namespace {

// Names that differ only in characters Windows-31J lacks share the header
// 'ゆい〓'; the file names tell the pupils apart, each with her copy.
TEST(SummaryBuilder, TellsApartPupilsWhoseHeadersAreAlikeByTheirFileNames) {
    const auto header = [](std::vector<std::string> lines) {
        lines[0] = "ミルタナ 'ゆい〓'";
        return lines;
    };
    const auto smile = header(setLines("x", "ooooo"));
    const auto flower = header(setLines("x", "xxooooow", true, "14:00:00"));
    const auto summary = summarise({
        source("5年1組/ゆい😀_0613_1300.REC", "5年1組", smile, day(2024, 6, 13)),
        source("5年1組/ゆい🌸_0613_1400.REC", "5年1組", flower, day(2024, 6, 13)),
        source("5年1組/copy/ゆい😀.dat", "5年1組", smile, day(2024, 6, 13)),
        source("5年1組/copy/ゆい🌸.dat", "5年1組", flower, day(2024, 6, 13)),
        // A file renamed by hand keeps the name its header gives.
        source("5年1組/べつの名前_0613_1500.REC", "5年1組", setLines("さくら", "ooooo", true, "15:00:00"),
               day(2024, 6, 13)),
    });
    ASSERT_EQ(summary.pupils.size(), 3u);
    EXPECT_EQ(figures(summary, "5年1組", "ゆい😀", 0).problems, 5);
    EXPECT_EQ(figures(summary, "5年1組", "ゆい😀", 0).firstTry, 5);
    EXPECT_EQ(figures(summary, "5年1組", "ゆい🌸", 0).problems, 8);
    EXPECT_EQ(figures(summary, "5年1組", "ゆい🌸", 0).wrongThrice, 2);
    EXPECT_EQ(figures(summary, "5年1組", "さくら", 0).problems, 5);
    EXPECT_EQ(summary.sets, 3);
}

// Seconds the drill never writes make a line unreadable, kept out of the
// median; a day's are still a time.
TEST(SummaryBuilder, ListsAnswerLinesWithImpossibleSecondsAsUnreadable) {
    const struct {
        std::string seconds;
        bool read;
    } cases[] = {{"86400", true}, {"86401", false}, {"999999999999", false}, {"99999999999999999999999", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seconds);
        auto lines = setLines("さくら", "ooooo");
        // The third answer took that long.
        lines[4] = "'0.4 X 3 = ','1',○," + c.seconds + "," + c.seconds + "'";
        const auto summary = summarise({source("5年1組/さくら_0613_1300.REC", "5年1組", lines, day(2024, 6, 13))});
        const LevelFigures &f = figures(summary, "5年1組", "さくら", 1);
        EXPECT_EQ(summary.unreadableLines, c.read ? 0 : 1);
        EXPECT_EQ(f.problems, c.read ? 5 : 4);
        EXPECT_LE(f.medianSeconds, c.read ? 86400 : 4);
    }
}

} // namespace
} // namespace mirutana::figures

namespace mirutana::figures {
namespace {

// A file of many sets keeps only its newest in full and counts the others as
// it reads them: the figures are the same as with every set kept, its copy
// still counts once, and a period still picks its days.
TEST(SummaryBuilder, CountsAHugeFileInBoundedMemoryWithTheSameFigures) {
    // 60 sets over the night of 13 to 14 June, some cut short, some wrong.
    std::vector<std::string> lines{"ミルタナ 'さくら'"};
    const char *marks[] = {"ooooo", "owxoo", "oooooooo", "ow", "xxooo"};
    for (int s = 0; s < 60; ++s) {
        const int start = (23 * 3600 + s * 120) % 86400;
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", start / 3600, start / 60 % 60, start % 60);
        const auto set = setLines("さくら", marks[s % 5], s % 5 != 3, clock);
        lines.insert(lines.end(), set.begin() + 1, set.end());
    }
    const auto record = source("5年1組/さくら_0613_2300.REC", "5年1組", lines, day(2024, 6, 14), 3 * 3600);
    const auto copy = source("5年1組/copy/さくら.dat", "5年1組", lines, day(2024, 6, 16), 3 * 3600);
    const auto build = [&](const RecordFileParser::Limits &limits, const SummaryPeriod &period, bool withCopy) {
        std::vector<ParsedRecordFile> parsed;
        for (const auto *s : {&record, &copy}) {
            if (s == &copy && !withCopy) continue;
            rules::StringByteSource bytes(s->bytes);
            parsed.push_back(RecordFileParser::parse(*s, bytes, limits));
        }
        std::vector<const ParsedRecordFile *> files;
        for (const auto &p : parsed) files.push_back(&p);
        SummaryOptions options;
        options.period = period;
        return SummaryBuilder::build(files, options);
    };
    const RecordFileParser::Limits all{0, 0}, few{4, 0};
    for (const bool withCopy : {false, true})
        for (const auto &period : {SummaryPeriod::all(), SummaryPeriod::day(day(2024, 6, 14))}) {
            SCOPED_TRACE(std::string(withCopy ? "with" : "without") + " its copy, " + FigureText::period(period));
            const Summary whole = build(all, period, withCopy);
            const Summary bounded = build(few, period, withCopy);
            EXPECT_EQ(bounded.sets, whole.sets);
            for (std::size_t level = 0; level <= PupilSummary::kLevels; ++level) {
                const LevelFigures &a = figures(bounded, "5年1組", "さくら", static_cast<int>(level));
                const LevelFigures &b = figures(whole, "5年1組", "さくら", static_cast<int>(level));
                EXPECT_EQ(a.setsFinished, b.setsFinished);
                EXPECT_EQ(a.setsCutShort, b.setsCutShort);
                EXPECT_EQ(a.problems, b.problems);
                EXPECT_EQ(a.firstTry, b.firstTry);
                EXPECT_EQ(a.later, b.later);
                EXPECT_EQ(a.wrongThrice, b.wrongThrice);
                EXPECT_EQ(a.unsettled, b.unsettled);
                EXPECT_EQ(a.medianSeconds, b.medianSeconds);
                EXPECT_EQ(a.lastDate, b.lastDate);
            }
            EXPECT_EQ(bounded.pupils[0].days.size(), whole.pupils[0].days.size());
            // Only the newest sets are listed; the others are counted.
            EXPECT_LE(bounded.pupils[0].sets().size(), 8u);
            EXPECT_EQ(bounded.pupils[0].sets().size() + static_cast<std::size_t>(bounded.pupils[0].unlistedSets),
                      whole.pupils[0].sets().size());
        }
    const Summary whole = build(all, SummaryPeriod::all(), true);
    EXPECT_EQ(whole.sets, 60);
    EXPECT_EQ(figures(whole, "5年1組", "さくら", 0).problems, 12 * (5 + 5 + 8 + 2 + 5));
}

} // namespace
} // namespace mirutana::figures

namespace mirutana::figures {
namespace {

// A damaged file whose set never ends, or whose level starts have no
// answers between them, holds only a few open sets and a set of bounded
// length: the rest is outside sets, or cut short.
TEST(SummaryBuilder, KeepsADamagedFilesSetsBounded) {
    std::vector<std::string> endless{"ミルタナ 'さくら'", "レベル01,'スタート','13:06:00'"};
    for (int i = 1; i <= 1500; ++i) endless.push_back("'0.2 X 6 = ','1.2',○," + std::to_string(i) + ",1'");
    const auto one = summarise({source("5年1組/さくら_0613_1300.REC", "5年1組", endless, day(2024, 6, 13))});
    EXPECT_EQ(one.sets, 1);
    EXPECT_EQ(figures(one, "5年1組", "さくら", 1).problems, static_cast<int>(SetAssembler::kAnswersMax));
    EXPECT_EQ(one.linesOutsideSets, 1500 - static_cast<int>(SetAssembler::kAnswersMax));

    std::vector<std::string> starts{"ミルタナ 'さくら'"};
    for (int i = 0; i < 100; ++i)
        starts.push_back("レベル01,'スタート','13:" + std::to_string(10 + i / 50) + ":" + std::to_string(10 + i % 50) +
                         "'");
    const auto many = summarise({source("5年1組/さくら_0613_1300.REC", "5年1組", starts, day(2024, 6, 13))});
    EXPECT_EQ(figures(many, "5年1組", "さくら", 1).setsCutShort, 100);
}

} // namespace
} // namespace mirutana::figures
