#include "figures/ProgressBands.h"
#include "figures/RecordFixture.h"

#include <gtest/gtest.h>

namespace mirutana::figures {
namespace {

using fixture::day;

TEST(ProgressBands, WeighsEachShareByItsProblems) {
    struct Case {
        const char *what;
        std::vector<ProgressBands::Weighted> values;
        double fraction;
        double expected;
    };
    const std::vector<Case> cases{
        {"one pupil of one problem does not pull the median", {{0.0, 1}, {0.8, 10}, {0.9, 10}}, 0.5, 0.8},
        {"the lower quartile", {{0.2, 5}, {0.6, 5}, {0.7, 5}, {1.0, 5}}, 0.25, 0.2},
        {"the upper quartile", {{0.2, 5}, {0.6, 5}, {0.7, 5}, {1.0, 5}}, 0.75, 0.7},
        {"order does not matter", {{1.0, 3}, {0.5, 3}, {0.0, 3}}, 0.5, 0.5},
        {"nothing done", {}, 0.5, 0.0},
    };
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(ProgressBands::quantile(c.values, c.fraction), c.expected) << c.what;
}

Summary classOf(const std::vector<std::vector<DayFigures>> &pupils) {
    Summary summary;
    for (const auto &days : pupils) {
        PupilSummary pupil;
        pupil.days = days;
        summary.pupils.push_back(pupil);
    }
    return summary;
}

TEST(ProgressBands, PoolsDaysOfFewProblemsWithTheDaysBefore) {
    // Two pupils: a day of ten problems each, a day when one did a single
    // problem (wrong), then a day of work, then a lone problem at the end.
    const Summary summary = classOf({
        {{day(2024, 6, 3), 10, 9}, {day(2024, 6, 4), 1, 0}, {day(2024, 6, 5), 10, 5}, {day(2024, 6, 20), 1, 1}},
        {{day(2024, 6, 3), 10, 5}, {day(2024, 6, 5), 10, 10}},
    });
    const auto bands = ProgressBands::classBands(summary, {0, 1});
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].date, day(2024, 6, 3));
    EXPECT_EQ(bands[0].problems, 20);
    EXPECT_DOUBLE_EQ(bands[0].low, 0.5);
    EXPECT_DOUBLE_EQ(bands[0].high, 0.9);
    // 4 June's one problem went into 5 June; 20 June's into it too.
    EXPECT_EQ(bands[1].date, day(2024, 6, 20));
    EXPECT_EQ(bands[1].problems, 22);
    EXPECT_DOUBLE_EQ(bands[1].median, 0.5); // 6 of 12, and 10 of 10

    const auto line = ProgressBands::pupilLine(summary.pupils[0].days);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_DOUBLE_EQ(line[0].share, 0.9);
    EXPECT_EQ(line[1].date, day(2024, 6, 20));
    EXPECT_EQ(line[1].problems, 12);
    EXPECT_DOUBLE_EQ(line[1].share, 6.0 / 12);
    // A pupil with only a lone problem still has a point.
    EXPECT_EQ(ProgressBands::pupilLine({{day(2024, 6, 3), 1, 1}}).size(), 1u);
}

} // namespace
} // namespace mirutana::figures
