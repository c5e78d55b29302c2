#pragma once

#include "drill/Clock.h"
#include "drill/SecondTimer.h"
#include "web/WebSecondTimer.h"

#include <memory>
#include <vector>

namespace mirutana::web {

// Makes the bands' timers and finds one again by its number when the page
// says its timeout has run out.
class WebTimerFactory final : public drill::TimerFactory {
public:
    explicit WebTimerFactory(const drill::Clock &clock) : clock_(clock) {}

    std::unique_ptr<drill::SecondTimer> makeTimer() override {
        auto timer = std::make_unique<WebSecondTimer>(static_cast<int>(timers_.size()), clock_);
        timers_.push_back(timer.get());
        return timer;
    }

    // The drill owns the timers for the whole run, so the pointers stay good.
    void wake(int id) {
        if (id >= 0 && static_cast<std::size_t>(id) < timers_.size()) timers_[static_cast<std::size_t>(id)]->wake();
    }

private:
    const drill::Clock &clock_;
    std::vector<WebSecondTimer *> timers_;
};

} // namespace mirutana::web
