#include "figures/RecordFileParser.h"
#include "figures/RecordFixture.h"
#include "figures/SummaryBuilder.h"

#include <gtest/gtest.h>

namespace mirutana::figures {
namespace {

using fixture::day;
using fixture::source;
using fixture::summarise;

// ひまり of 5年1組 and ひまり of 5年2組 started level 1 in the same second;
// the copy folder above the classes holds 5年2組's. Each set is either
// ended or still going (its record file copied during the lesson).
std::vector<std::string> firstClassSet(bool ended) {
    std::vector<std::string> lines{"ミルタナ 'ひまり'",          "レベル01,'スタート','13:06:00'",
                                   "'0.2 X 6 = ','1.2',○,5,5'",  "'0.3 X 4 = ','1.2',○,11,4'",
                                   "'0.4 X 3 = ','1.2',○,16,3'", "'0.6 X 2 = ','1.2',○,22,4'",
                                   "'0.7 X 3 = ','2.1',○,27,3'"};
    if (ended) lines.push_back("レベル01,'メニューへもどる','13:06:29'");
    return lines;
}

std::vector<std::string> secondClassSet(bool ended) {
    std::vector<std::string> lines{"ミルタナ 'ひまり'",          "レベル01,'スタート','13:06:00'",
                                   "'0.8 X 3 = ','24',×,9,9'",   "'0.8 X 3 = ','2.4',○,14,14'",
                                   "'0.9 X 3 = ','2.7',○,20,4'", "'0.3 X 6 = ','1.8',○,31,9'",
                                   "'0.4 X 4 = ','1.6',○,38,5'", "'0.6 X 3 = ','1.8',○,42,2'"};
    if (ended) lines.push_back("レベル01,'メニューへもどる','13:06:44'");
    return lines;
}

// A copy's set is matched with a record file's by its lines: a set of
// another class that started in the same second is not the same work.
TEST(CopyFileClass, JoinsTheClassWhoseRecordFileHoldsTheCopysLines) {
    const struct {
        const char *what;
        bool firstEnded;
        bool secondEnded;
    } cases[] = {
        {"both ended", true, true},
        {"both going", false, false},
        {"the copy's set going, the other ended", true, false},
        {"the copy's set ended, the other going", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto summary = summarise({
            source("5年1組/ひまり_0613_1305.REC", "5年1組", firstClassSet(c.firstEnded), day(2024, 6, 13)),
            source("5年2組/ひまり_0613_1305.REC", "5年2組", secondClassSet(c.secondEnded), day(2024, 6, 13)),
            source("copy/ひまり.dat", "copy", secondClassSet(c.secondEnded), day(2024, 6, 13)),
        });
        EXPECT_EQ(summary.sets, 2);
        EXPECT_EQ(summary.linesOutsideSets, 0);
        const PupilSummary *first = summary.findPupil("5年1組", "ひまり");
        const PupilSummary *second = summary.findPupil("5年2組", "ひまり");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->levels[1].sets(), 1);
        EXPECT_EQ(first->levels[1].problems, 5);
        EXPECT_EQ(first->levels[1].firstTry, 5);
        EXPECT_EQ(second->levels[1].sets(), 1);
        EXPECT_EQ(second->levels[1].problems, 5);
        EXPECT_EQ(second->levels[1].later, 1);
        EXPECT_EQ(second->levels[1].setsFinished, c.secondEnded ? 1 : 0);
    }
}

} // namespace
} // namespace mirutana::figures
