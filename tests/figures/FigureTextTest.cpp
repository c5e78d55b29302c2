/*
 * Pins the exact text the figure helpers give for percentages, seconds, dates, levels and runs of
 * levels. Each helper gives empty text when there is nothing to show: a zero denominator, a
 * negative time, no date or no levels.
 */
#include "figures/FigureText.h"
#include "figures/RecordFixture.h"

#include <gtest/gtest.h>

namespace mirutana::figures {
namespace {

TEST(FigureText, ShowsFiguresAsTheTeacherReadsThem) {
    EXPECT_EQ(FigureText::percent(5, 6), "83.3");
    EXPECT_EQ(FigureText::percent(0, 6), "0.0");
    EXPECT_EQ(FigureText::percent(0, 0), "");
    EXPECT_EQ(FigureText::seconds(8), "8");
    EXPECT_EQ(FigureText::seconds(9.5), "9.5");
    EXPECT_EQ(FigureText::seconds(-1), "");
    EXPECT_EQ(FigureText::date(fixture::day(2024, 6, 5)), "2024/06/05");
    EXPECT_EQ(FigureText::date(std::nullopt), "");
    EXPECT_EQ(FigureText::shortDate(fixture::day(2024, 6, 5)), "6/5");
    EXPECT_EQ(FigureText::level(0), "全レベル");
    EXPECT_EQ(FigureText::level(10), "レベル10");
}

TEST(FigureText, ShortensRunsOfLevels) {
    EXPECT_EQ(FigureText::levelRuns({}), "");
    EXPECT_EQ(FigureText::levelRuns({4}), "4");
    EXPECT_EQ(FigureText::levelRuns({1, 2}), "1,2");
    // Three or more consecutive levels shorten to first〜last, so 4,5,6 becomes 4〜6. A run of two
    // stays listed with commas, as 7,8 shows.
    EXPECT_EQ(FigureText::levelRuns({1, 2, 3, 5, 7, 8}), "1〜3,5,7,8");
    EXPECT_EQ(FigureText::levelRuns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), "1〜10");
    EXPECT_EQ(FigureText::levelRuns({2, 4, 5, 6, 9}), "2,4〜6,9");
}

} // namespace
} // namespace mirutana::figures
