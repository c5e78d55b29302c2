#pragma once

#include "drill/Clock.h"

#include <cmath>

namespace mirutana::testing {

// A clock that stands still until a test moves it; it runs across midnight
// into the next day like the real one.
class FakeClock final : public drill::Clock {
public:
    explicit FakeClock(drill::ClockReading start = {2026, 6, 15, 9, 5, 27, 0}) : reading_(start) {}

    drill::ClockReading now() const override { return reading_; }

    void set(int hour, int minute, int second, int millisecond = 0) {
        reading_.hour = hour;
        reading_.minute = minute;
        reading_.second = second;
        reading_.millisecond = millisecond;
    }
    void setDate(int year, int month, int day) {
        reading_.year = year;
        reading_.month = month;
        reading_.day = day;
    }

    // Moves the clock forward by the given seconds (fractions allowed).
    void advance(double seconds) {
        long long ms = std::llround(seconds * 1000.0);
        long long total =
            ((reading_.hour * 60LL + reading_.minute) * 60 + reading_.second) * 1000 + reading_.millisecond + ms;
        const long long day = 24LL * 3600 * 1000;
        while (total >= day) {
            total -= day;
            ++reading_.day; // good enough for tests: no month ends
        }
        reading_.millisecond = static_cast<int>(total % 1000);
        total /= 1000;
        reading_.second = static_cast<int>(total % 60);
        total /= 60;
        reading_.minute = static_cast<int>(total % 60);
        reading_.hour = static_cast<int>(total / 60);
    }

private:
    drill::ClockReading reading_;
};

} // namespace mirutana::testing
