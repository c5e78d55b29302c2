#pragma once

#include "drill/Clock.h"
#include "drill/SecondTimer.h"

#include <functional>
#include <string>

namespace mirutana::drill {

// A band's timer on any event loop: woken one millisecond past the clock's
// next whole second, it calls back once the time of day reads differently
// (a wake a little early, or a clock set back, waits again). The platform
// gives the one-shot wake-up.
class NextSecondWait : public SecondTimer {
public:
    explicit NextSecondWait(const Clock &clock) : clock_(clock) {}

    void callAtNextSecond(std::function<void()> due) override;
    // The platform's wake-up has come.
    void wake();

private:
    // Wakes this wait once, after that many milliseconds.
    virtual void wakeIn(int milliseconds) = 0;
    void arm();

    const Clock &clock_;
    std::string before_;
    std::function<void()> due_;
};

} // namespace mirutana::drill
