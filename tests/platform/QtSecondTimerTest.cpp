#include "platform/QtSecondTimer.h"

#include "fakes/FakeClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace mirutana::platform {
namespace {

// Runs the event loop until the condition holds or a second has passed.
bool runUntil(const std::function<bool()> &condition) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition() && elapsed.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

// The timer wakes just past the clock's next whole second and calls back
// only once the time of day reads differently; the callback may start the
// next wait on the same timer. The fake clock stands a millisecond before
// the next second, so each wake comes after two milliseconds.
TEST(QtSecondTimerTest, CallsBackOnceTheSecondHasChanged) {
    testing::FakeClock clock;
    clock.set(9, 0, 0, 999);
    QtSecondTimer timer(clock);
    int calls = 0;
    timer.callAtNextSecond([&] {
        ++calls;
        timer.callAtNextSecond([&] { ++calls; });
    });
    EXPECT_EQ(calls, 0);

    clock.set(9, 0, 1, 999);
    EXPECT_TRUE(runUntil([&] { return calls == 1; }));
    clock.set(9, 0, 2, 999);
    EXPECT_TRUE(runUntil([&] { return calls == 2; }));
}

} // namespace
} // namespace mirutana::platform
