#include "drill/SetClock.h"

#include <cmath>

namespace mirutana::drill {
namespace {

std::int32_t dayModulo(std::int32_t seconds) {
    const std::int32_t rest = seconds % SetClock::kSecondsPerDay;
    return rest < 0 ? rest + SetClock::kSecondsPerDay : rest;
}

} // namespace

std::int32_t SetClock::wholeSeconds(const ClockReading &reading) {
    return dayModulo(roundHalfEven(reading.secondsSinceMidnight()));
}

std::int32_t SetClock::secondsSince(std::int32_t start, const ClockReading &reading) {
    // Rounded as one difference, as the times have always been taken; a
    // start late in the evening gives a negative difference after midnight,
    // and one rounded up to midnight a whole day just before it.
    const double now = reading.secondsSinceMidnight();
    return dayModulo(roundHalfEven(now - start));
}

std::int32_t SetClock::between(std::int32_t earlier, std::int32_t later) { return dayModulo(later - earlier); }

std::int32_t SetClock::roundHalfEven(double seconds) {
    // Explicit rather than nearbyint, so the result does not depend on the
    // floating-point environment.
    double whole = std::floor(seconds);
    const double fraction = seconds - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<std::int32_t>(whole);
}

} // namespace mirutana::drill
