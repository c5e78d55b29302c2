/*
 * Formats a reading as hh:mm:ss and turns it into seconds since midnight, summed in double before
 * narrowing to float.
 */
#include "drill/Clock.h"

#include <cstdio>

namespace mirutana::drill {

std::string ClockReading::timeOfDay() const {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    return text;
}

float ClockReading::secondsSinceMidnight() const {
    // 01:02:03.250 gives 3723.25.
    const double seconds = hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0;
    return static_cast<float>(seconds);
}

} // namespace mirutana::drill
