#include "figures/RecordFixture.h"
#include "figures/SummaryCalculator.h"

#include <gtest/gtest.h>

namespace mirutana::figures {
namespace {

using fixture::day;

// Whether a set's pupil is working at a moment: a set not ended whose last
// line is at most ten minutes old.
TEST(WorkingNow, IsASetNotEndedWithARecentLastLine) {
    struct Case {
        const char *what;
        bool ended;
        std::chrono::sys_days date;
        int lastSeconds;
        bool working;
    };
    const LocalMoment now{day(2024, 6, 20), 10 * 3600};
    const std::vector<Case> cases{
        {"a line five minutes ago", false, day(2024, 6, 20), 10 * 3600 - 300, true},
        {"a line just now", false, day(2024, 6, 20), 10 * 3600, true},
        {"ten minutes ago, the limit", false, day(2024, 6, 20), 10 * 3600 - 600, true},
        {"eleven minutes ago", false, day(2024, 6, 20), 10 * 3600 - 660, false},
        {"ended with its return to the menu", true, day(2024, 6, 20), 10 * 3600 - 60, false},
        {"the same time yesterday", false, day(2024, 6, 19), 10 * 3600 - 60, false},
        {"later than now (a clock ahead)", false, day(2024, 6, 20), 10 * 3600 + 60, false},
    };
    for (const Case &c : cases) {
        SetOverview set;
        set.ended = c.ended;
        set.date = c.date;
        set.lastSeconds = c.lastSeconds;
        EXPECT_EQ(SummaryCalculator::workingAt(set, now), c.working) << c.what;
    }
    // Across midnight: a line at 23:58 is five minutes old at 0:03.
    SetOverview late;
    late.date = day(2024, 6, 19);
    late.lastSeconds = 23 * 3600 + 58 * 60;
    EXPECT_TRUE(SummaryCalculator::workingAt(late, {day(2024, 6, 20), 3 * 60}));
}

} // namespace
} // namespace mirutana::figures
