#pragma once

#include "drill/Clock.h"

#include <cstdint>

namespace mirutana::drill {

// The times of a band's set in whole seconds: clock readings are rounded to
// the nearest second, ties to the even one. Times of day run from 0 to
// 86399; a time since the start of a set is counted modulo one day, so a
// set that runs across midnight counts on (a set lasts less than a day).
class SetClock {
public:
    static constexpr std::int32_t kSecondsPerDay = 24 * 60 * 60;

    // The reading as whole seconds since midnight: 23:59:59.6 is midnight
    // of the next day, 0.
    static std::int32_t wholeSeconds(const ClockReading &reading);

    // Whole seconds from a start taken with wholeSeconds() to the reading.
    static std::int32_t secondsSince(std::int32_t start, const ClockReading &reading);

    // The seconds from an earlier time since the start to a later one.
    static std::int32_t between(std::int32_t earlier, std::int32_t later);

    // Nearest whole number, ties to even: 100.5 gives 100, 101.5 gives 102.
    static std::int32_t roundHalfEven(double seconds);
};

} // namespace mirutana::drill
