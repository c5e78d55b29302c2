#pragma once

#include "drill/Clock.h"
#include "drill/NextSecondWait.h"

#include <QTimer>

#include <memory>

namespace mirutana {

// A band's timer on Qt's event loop: a precise single-shot QTimer.
class QtSecondTimer final : public NextSecondWait {
public:
    explicit QtSecondTimer(const Clock &clock);

private:
    void wakeIn(int milliseconds) override { timer_.start(milliseconds); }

    QTimer timer_;
};

class QtTimerFactory final : public TimerFactory {
public:
    explicit QtTimerFactory(const Clock &clock) : clock_(clock) {}
    std::unique_ptr<SecondTimer> makeTimer() override { return std::make_unique<QtSecondTimer>(clock_); }

private:
    const Clock &clock_;
};

} // namespace mirutana
