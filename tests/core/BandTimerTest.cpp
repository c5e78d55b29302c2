/*
 * Checks the band timer's rounding and elapsed time. Clock readings are rounded to whole seconds
 * with ties to even, a set's start is stored as that rounded second of the day, and the current
 * band's elapsed seconds count forward from it through midnight.
 */
#include "bands/BandTimer.h"

#include "fakes/FakeClock.h"

#include <gtest/gtest.h>

namespace mirutana {
namespace {

using testing::FakeClock;

struct RoundingCase {
    double seconds;
    std::int32_t whole;
};

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEvenTest, RoundsToNearestTiesToEven) {
    EXPECT_EQ(BandTimer::roundHalfEven(GetParam().seconds), GetParam().whole);
}

// Ties go to the even neighbour on both sides of zero: 2.5 gives 2, 3.5 gives 4, −1.5 gives −2 and
// −2.5 gives −2. 86399.5 gives 86400, so the rounding itself does not wrap a day.
INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenTest,
                         ::testing::Values(RoundingCase{100.5, 100}, RoundingCase{101.5, 102}, RoundingCase{2.5, 2},
                                           RoundingCase{3.5, 4}, RoundingCase{0.5, 0}, RoundingCase{100.49, 100},
                                           RoundingCase{100.51, 101}, RoundingCase{-0.5, 0}, RoundingCase{-1.5, -2},
                                           RoundingCase{-2.5, -2}, RoundingCase{-0.3, 0}, RoundingCase{86399.5, 86400},
                                           RoundingCase{86398.5, 86398}, RoundingCase{0.0, 0}));

class BandTimerTest : public ::testing::Test {
protected:
    // Starts the band's set the way the level start does.
    void startAt(int band, int hour, int minute, int second, int millisecond = 0) {
        clock.set(hour, minute, second, millisecond);
        // As at the level start, the stored start is the clock rounded to a whole second.
        state.BandStartTime[band] = timer.wholeSecondsNow();
    }
    std::int32_t elapsedAt(int band, int hour, int minute, int second, int millisecond = 0) {
        clock.set(hour, minute, second, millisecond);
        // UpdateElapsed works on CurrentBand, so the band is made current first.
        state.CurrentBand = static_cast<std::int16_t>(band);
        timer.UpdateElapsed();
        return state.BandElapsed[band];
    }

    BandState state;
    FakeClock clock;
    BandTimer timer{state, clock};
};

TEST_F(BandTimerTest, StartTimeIsTheClockRoundedTiesToEven) {
    clock.set(0, 1, 40, 500); // 100.5 s
    EXPECT_EQ(timer.wholeSecondsNow(), 100);
    clock.set(0, 1, 41, 500); // 101.5 s
    EXPECT_EQ(timer.wholeSecondsNow(), 102);
    clock.set(9, 5, 40);
    EXPECT_EQ(timer.wholeSecondsNow(), 9 * 3600 + 5 * 60 + 40);
    // 86399.6 seconds rounds to 86400, a full day, which wraps to 0.
    clock.set(23, 59, 59, 600); // rounds to midnight of the next day
    EXPECT_EQ(timer.wholeSecondsNow(), 0);
}

struct ElapsedCase {
    int startH, startM, startS, startMs;
    int nowH, nowM, nowS, nowMs;
    std::int32_t elapsed;
};

class BandElapsedTest : public BandTimerTest, public ::testing::WithParamInterface<ElapsedCase> {};

TEST_P(BandElapsedTest, CountsForwardFromTheStart) {
    const ElapsedCase &c = GetParam();
    startAt(2, c.startH, c.startM, c.startS, c.startMs);
    EXPECT_EQ(elapsedAt(2, c.nowH, c.nowM, c.nowS, c.nowMs), c.elapsed);
}

// Through midnight the count goes on forward: from 23:59:50 (86390) to 00:00:05 (5) is 15 seconds,
// and from 12:00:00 to 11:59:00 is 86400 − 60 = 86340.
INSTANTIATE_TEST_SUITE_P(
    Times, BandElapsedTest,
    ::testing::Values(ElapsedCase{9, 5, 40, 0, 9, 5, 48, 0, 8},        // the worked example's first answer
                      ElapsedCase{9, 5, 40, 0, 9, 5, 40, 0, 0},        //
                      ElapsedCase{0, 1, 40, 0, 0, 1, 42, 500, 2},      // 2.5 gives 2
                      ElapsedCase{0, 1, 40, 0, 0, 1, 43, 500, 4},      // 3.5 gives 4
                      ElapsedCase{23, 59, 50, 0, 0, 0, 5, 0, 15},      // across midnight
                      ElapsedCase{23, 59, 59, 0, 0, 0, 0, 0, 1},       //
                      ElapsedCase{12, 0, 0, 0, 11, 59, 0, 0, 86340},   // almost a day
                      ElapsedCase{0, 1, 40, 600, 0, 1, 40, 700, 0},    // start rounded up past now: 0, not a day
                      ElapsedCase{23, 59, 59, 600, 0, 0, 0, 100, 0})); // start rounded up to midnight

TEST_F(BandTimerTest, UpdatesTheCurrentBandOnly) {
    startAt(1, 10, 0, 0);
    startAt(3, 10, 0, 30);
    // Band 3 started 30 seconds later, so at 10:01:00 it reads 30 and band 1 reads 60.
    EXPECT_EQ(elapsedAt(3, 10, 1, 0), 30);
    EXPECT_EQ(state.BandElapsed[1], 0);
    EXPECT_EQ(elapsedAt(1, 10, 1, 0), 60);
    EXPECT_EQ(state.BandElapsed[3], 30);
}

} // namespace
} // namespace mirutana
