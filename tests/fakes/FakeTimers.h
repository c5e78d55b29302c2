#pragma once

#include "drill/Clock.h"
#include "drill/SecondTimer.h"

#include <functional>
#include <memory>
#include <vector>

namespace mirutana::testing {

// The bands' timers on a fake clock. At once (the default), a timer calls
// back as soon as it is started and the clock stands still: a mark's wait
// takes no time at all. Otherwise a timer calls back from fireDue(), once
// the test has moved the clock past the second it was started in.
class FakeTimers final : public drill::TimerFactory {
public:
    explicit FakeTimers(const drill::Clock &clock, bool atOnce = true) : clock_(clock), atOnce_(atOnce) {}

    std::unique_ptr<drill::SecondTimer> makeTimer() override { return std::make_unique<Timer>(*this); }

    // Calls back every timer whose second has passed, as at the moment the
    // second changed; true when one did.
    bool fireDue() {
        bool fired = false;
        for (bool again = true; again;) {
            again = false;
            for (Timer *t : timers_) {
                if (!t->due || second(clock_.now()) <= t->startSecond) continue;
                auto due = std::move(t->due);
                t->due = nullptr;
                // A wait started by the callback starts at that change.
                firing_ = t->startSecond + 1;
                due();
                firing_ = -1;
                fired = again = true;
                break; // the callback may have started timers
            }
        }
        return fired;
    }
    int pending() const {
        int n = 0;
        for (const Timer *t : timers_) n += t->due ? 1 : 0;
        return n;
    }
    int started = 0;

private:
    struct Timer final : drill::SecondTimer {
        explicit Timer(FakeTimers &owner) : owner(owner) { owner.timers_.push_back(this); }
        ~Timer() override { std::erase(owner.timers_, this); }
        void callAtNextSecond(std::function<void()> callback) override {
            ++owner.started;
            if (owner.atOnce_) {
                callback();
                return;
            }
            due = std::move(callback);
            startSecond = owner.firing_ >= 0 ? owner.firing_ : second(owner.clock_.now());
        }
        FakeTimers &owner;
        std::function<void()> due;
        long long startSecond = 0;
    };

    // Whole seconds, the day included, so that midnight is no step back.
    static long long second(const drill::ClockReading &r) {
        return ((r.year * 400LL + r.month * 32LL + r.day) * 24 + r.hour) * 3600LL + r.minute * 60LL + r.second;
    }

    const drill::Clock &clock_;
    bool atOnce_;
    long long firing_ = -1;
    std::vector<Timer *> timers_;
};

} // namespace mirutana::testing
