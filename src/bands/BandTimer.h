#pragma once

#include "bands/BandState.h"
#include "platform/Clock.h"

#include <cstdint>

namespace mirutana {

// The bands' clocks: whole seconds, rounded to the nearest, ties to even.
class BandTimer {
public:
    BandTimer(BandState &state, const Clock &clock) : state_(state), clock_(clock) {}

    // BandElapsed(CurrentBand) = now - BandStartTime(CurrentBand); a set that
    // runs across midnight still counts forward.
    void UpdateElapsed();

    // The clock's seconds since midnight as a whole number (the form of
    // BandStartTime).
    std::int32_t wholeSecondsNow() const;

    // Nearest whole number, ties to even: 100.5 gives 100, 101.5 gives 102.
    static std::int32_t roundHalfEven(double seconds);

private:
    BandState &state_;
    const Clock &clock_;
};

} // namespace mirutana
