#include "bands/BandTimer.h"

#include <cmath>

namespace mirutana {
namespace {

constexpr std::int32_t kSecondsPerDay = 24 * 60 * 60;

} // namespace

void BandTimer::UpdateElapsed() {
    const int band = state_.CurrentBand;
    const double now = clock_.now().secondsSinceMidnight();
    std::int32_t elapsed = roundHalfEven(now - state_.BandStartTime.at(band));
    // The clock starts again at 0 at midnight, so a set that began late in
    // the evening would come out negative: count on into the next day.
    // BandStartTime itself was rounded and may lie up to half a second after
    // the true start, which rounds to 0 here, not to a whole day.
    if (elapsed < 0) elapsed += kSecondsPerDay;
    state_.BandElapsed.at(band) = elapsed;
}

std::int32_t BandTimer::wholeSecondsNow() const {
    // 23:59:59.6 rounds up to 86400, which is midnight of the next day.
    return roundHalfEven(clock_.now().secondsSinceMidnight()) % kSecondsPerDay;
}

std::int32_t BandTimer::roundHalfEven(double seconds) {
    // Explicit rather than nearbyint, so the result does not depend on the
    // floating-point environment.
    double whole = std::floor(seconds);
    const double fraction = seconds - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<std::int32_t>(whole);
}

} // namespace mirutana
