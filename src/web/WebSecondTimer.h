#pragma once

#include "drill/Clock.h"
#include "drill/SecondTimer.h"

#include <functional>
#include <string>

namespace mirutana {

// A band's timer: the page's setTimeout wakes it just past the next whole
// second by the clock, and it calls back once the time of day has moved on.
class WebSecondTimer final : public SecondTimer {
public:
    WebSecondTimer(int id, const Clock &clock) : id_(id), clock_(clock) {}

    void callAtNextSecond(std::function<void()> due) override;
    // The page's timeout for this timer has run out.
    void wake();

private:
    void arm();

    int id_;
    const Clock &clock_;
    std::function<void()> due_;
    std::string before_;
};

} // namespace mirutana
