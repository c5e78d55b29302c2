#include "figures/RecordFileParser.h"
#include "figures/RecordFixture.h"
#include "figures/SummaryBuilder.h"
#include "figures/TwoBandsRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace mirutana::figures {
namespace {

using fixture::day;
using fixture::source;
using fixture::summarise;

std::string linesOf(const std::vector<std::string> &lines) {
    std::ostringstream text;
    for (const auto &line : lines) text << line << '\n';
    return text.str();
}

void expectSet(const SetOverview &got, const fixture::WorkedSet &worked) {
    EXPECT_EQ(got.level, worked.level);
    EXPECT_EQ(got.ended, worked.ended);
    EXPECT_EQ(got.finished, worked.finished);
    EXPECT_EQ(got.problems, worked.problems());
    EXPECT_EQ(got.firstTry, worked.firstTry);
    EXPECT_EQ(got.later, worked.later);
    EXPECT_EQ(got.wrongThrice, worked.wrongThrice);
    EXPECT_EQ(got.unsettled, worked.unsettled);
}

void expectReadAsWorked(const fixture::TwoBandsRecord &record) {
    const auto summary = summarise({source("5年1組/" + record.fileName, "5年1組", record.lines, day(2024, 6, 13))});
    EXPECT_EQ(summary.sets, 2);
    EXPECT_EQ(summary.linesOutsideSets, 0);
    const PupilSummary *pupil = summary.findPupil("5年1組", "みお");
    ASSERT_NE(pupil, nullptr);
    ASSERT_EQ(pupil->sets().size(), 2u);
    for (const fixture::WorkedSet &worked : record.sets) {
        const auto &sets = pupil->sets();
        const auto got = std::find_if(sets.begin(), sets.end(),
                                      [&](const SetOverview &set) { return set.startSeconds == worked.startSeconds; });
        ASSERT_NE(got, sets.end());
        SCOPED_TRACE("the set started at " + std::to_string(worked.startSeconds));
        expectSet(*got, worked);
    }
}

// Two bands signed in under one name in the same minute write into one
// record file, their lines mixed. Each set is read as it was worked: the
// generator counted every set as it wrote it.
TEST(SharedRecordFile, ReadsEachBandsSetAsItWasWorked) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const auto record = fixture::TwoBandsRecord::generate(seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + linesOf(record.lines));
        expectReadAsWorked(record);
    }
}

// Band 1's first answer fits band 2's set as well, until band 2's first
// answer comes; band 1's set ends while band 2's second problem is open, and
// band 2's wrong answer comes between band 1's last answer and its return.
// Both sets are whole: five problems each, finished.
TEST(SharedRecordFile, KeepsEachSetWholeWhereALineFitsBoth) {
    const std::vector<std::string> lines{
        "ミルタナ 'みお'",
        "ミルタナ 'みお'",
        "レベル01,'スタート','10:00:00'",
        "レベル01,'スタート','10:00:10'",
        "'0.2 X 6 = ','1.2',○,12,12'",
        "'0.3 X 4 = ','1.2',○,14,14'",
        "'0.4 X 3 = ','1.2',○,26,12'",
        "'0.6 X 2 = ','1.2',○,31,3'",
        "'0.7 X 3 = ','2.1',○,36,3'",
        "'0.8 X 3 = ','2.4',○,41,3'",
        "'0.9 X 3 = ','27',×,32,16'",
        "レベル01,'メニューへもどる','10:00:43'",
        "'0.9 X 3 = ','2.7',○,40,24'",
        "'0.3 X 6 = ','1.8',○,45,3'",
        "'0.4 X 4 = ','1.6',○,50,3'",
        "'0.6 X 3 = ','1.8',○,55,3'",
        "レベル01,'メニューへもどる','10:01:07'",
    };
    fixture::TwoBandsRecord record;
    record.lines = lines;
    record.fileName = "みお_0613_1000.REC";
    record.sets[0] = {1, 10 * 3600, true, true, 5, 0, 0, 0};
    record.sets[1] = {1, 10 * 3600 + 10, true, true, 4, 1, 0, 0};
    expectReadAsWorked(record);
}

} // namespace
} // namespace mirutana::figures
