#pragma once

#include <string>

namespace mirutana::drill {

// One reading of the wall clock: the local date and time of day.
struct ClockReading {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // "hh:mm:ss", 24-hour form, two digits each.
    std::string timeOfDay() const;
    // Seconds since midnight with the fraction, in single precision as the
    // drill's timings are taken.
    float secondsSinceMidnight() const;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual ClockReading now() const = 0;
};

} // namespace mirutana::drill
