/*
 * Ties the band timers to Qt's event loop: QtSecondTimer arms its QTimer whenever the base asks,
 * and QtTimerFactory makes a fresh one per request, all sharing one clock.
 */
#pragma once

#include "drill/Clock.h"
#include "drill/NextSecondWait.h"

#include <QTimer>

#include <memory>

namespace mirutana::platform {

// A band's timer on Qt's event loop: a precise single-shot QTimer.
class QtSecondTimer final : public drill::NextSecondWait {
public:
    explicit QtSecondTimer(const drill::Clock &clock);

private:
    // Starting a QTimer that is running restarts it, so only the latest wait fires.
    void wakeIn(int milliseconds) override { timer_.start(milliseconds); }

    QTimer timer_;
};

class QtTimerFactory final : public drill::TimerFactory {
public:
    explicit QtTimerFactory(const drill::Clock &clock) : clock_(clock) {}
    std::unique_ptr<drill::SecondTimer> makeTimer() override { return std::make_unique<QtSecondTimer>(clock_); }

private:
    // Held by reference: the clock must outlive the factory and every timer it made.
    const drill::Clock &clock_;
};

} // namespace mirutana::platform
