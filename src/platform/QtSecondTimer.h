#pragma once

#include "drill/Clock.h"
#include "drill/SecondTimer.h"

#include <QTimer>

#include <functional>
#include <string>

namespace mirutana {

// A band's timer on the event loop: it wakes just after the clock's next
// whole second and calls back once the time of day reads differently.
class QtSecondTimer final : public SecondTimer {
public:
    explicit QtSecondTimer(const Clock &clock);

    void callAtNextSecond(std::function<void()> due) override;

private:
    void arm();
    void wake();

    const Clock &clock_;
    QTimer timer_;
    std::string before_;
    std::function<void()> due_;
};

class QtTimerFactory final : public TimerFactory {
public:
    explicit QtTimerFactory(const Clock &clock) : clock_(clock) {}
    std::unique_ptr<SecondTimer> makeTimer() override { return std::make_unique<QtSecondTimer>(clock_); }

private:
    const Clock &clock_;
};

} // namespace mirutana
