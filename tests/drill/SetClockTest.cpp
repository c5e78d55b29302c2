#include "drill/SetClock.h"

#include "DrillHarness.h"

#include <gtest/gtest.h>

namespace mirutana::testing {
namespace {

struct RoundingCase {
    double seconds;
    std::int32_t whole;
};

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEvenTest, RoundsToNearestTiesToEven) {
    EXPECT_EQ(drill::SetClock::roundHalfEven(GetParam().seconds), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenTest,
                         ::testing::Values(RoundingCase{100.5, 100}, RoundingCase{101.5, 102}, RoundingCase{2.5, 2},
                                           RoundingCase{3.5, 4}, RoundingCase{0.5, 0}, RoundingCase{100.49, 100},
                                           RoundingCase{100.51, 101}, RoundingCase{-0.5, 0}, RoundingCase{-1.5, -2},
                                           RoundingCase{-2.5, -2}, RoundingCase{-0.3, 0}, RoundingCase{86399.5, 86400},
                                           RoundingCase{86398.5, 86398}, RoundingCase{0.0, 0}));

drill::ClockReading at(int h, int m, int s, int ms = 0) { return drill::ClockReading{2026, 6, 15, h, m, s, ms}; }

TEST(SetClockTest, StartTimeIsTheClockRoundedTiesToEven) {
    EXPECT_EQ(drill::SetClock::wholeSeconds(at(0, 1, 40, 500)), 100);
    EXPECT_EQ(drill::SetClock::wholeSeconds(at(0, 1, 41, 500)), 102);
    EXPECT_EQ(drill::SetClock::wholeSeconds(at(9, 5, 40)), 9 * 3600 + 5 * 60 + 40);
    EXPECT_EQ(drill::SetClock::wholeSeconds(at(23, 59, 59, 600)), 0); // midnight of the next day
}

struct ElapsedCase {
    drill::ClockReading start, now;
    std::int32_t elapsed;
};

class SetElapsedTest : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(SetElapsedTest, CountsForwardFromTheStart) {
    const ElapsedCase &c = GetParam();
    EXPECT_EQ(drill::SetClock::secondsSince(drill::SetClock::wholeSeconds(c.start), c.now), c.elapsed);
}

INSTANTIATE_TEST_SUITE_P(
    Times, SetElapsedTest,
    ::testing::Values(ElapsedCase{at(9, 5, 40), at(9, 5, 48), 8}, // the worked example's first answer
                      ElapsedCase{at(9, 5, 40), at(9, 5, 40), 0},
                      ElapsedCase{at(0, 1, 40), at(0, 1, 42, 500), 2}, // 2.5 gives 2
                      ElapsedCase{at(0, 1, 40), at(0, 1, 43, 500), 4}, // 3.5 gives 4
                      ElapsedCase{at(23, 59, 50), at(0, 0, 5), 15},    // across midnight
                      ElapsedCase{at(23, 59, 59), at(0, 0, 0), 1},
                      ElapsedCase{at(12, 0, 0), at(11, 59, 0), 86340},          // almost a day
                      ElapsedCase{at(0, 1, 40, 600), at(0, 1, 40, 700), 0},     // start rounded up past now
                      ElapsedCase{at(23, 59, 59, 600), at(0, 0, 0, 100), 0},    // start rounded up to midnight
                      ElapsedCase{at(23, 59, 59, 600), at(23, 59, 59, 700), 0}, // ... and read before it
                      ElapsedCase{at(23, 59, 59, 600), at(0, 0, 10), 10}));

// A set started in the last half second before midnight, whose start
// rounds to midnight of the next day: the first problem's times are right
// on both sides of midnight, at levels that start their clock before the
// start line and after it.
class SetAcrossMidnight : public DrillHarness, public ::testing::WithParamInterface<int> {};

TEST_P(SetAcrossMidnight, FirstProblemOfASetStartedJustBeforeIt) {
    ASSERT_TRUE(signIn(1, "a", 5));
    clock.set(23, 59, 59, 600);
    startLevel(1, GetParam());
    EXPECT_EQ(state(1).problemShownAt(), 0);
    clock.setDate(2026, 6, 16);
    clock.set(0, 0, 10);
    answer(1, wrongText(1));
    EXPECT_TRUE(recordLines(recordPath(1)).back().ends_with(",×,10,10'")) << recordLines(recordPath(1)).back();
    clock.set(0, 0, 25);
    answer(1, rightText(1));
    EXPECT_TRUE(recordLines(recordPath(1)).back().ends_with(",○,25,25'")) << recordLines(recordPath(1)).back();
    EXPECT_EQ(state(1).problemShownAt(), 25);
}

INSTANTIATE_TEST_SUITE_P(Levels, SetAcrossMidnight, ::testing::Values(1, 2));

} // namespace
} // namespace mirutana::testing
