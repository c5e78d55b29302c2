#pragma once

#include "figures/PupilSummary.h"
#include "figures/PupilTally.h"

#include <array>
#include <map>

namespace mirutana::figures {

// A pupil's figures with what their class's figures are summed from: the
// seconds of every settled problem per level, counted by value, for the
// class's medians.
struct PupilResult {
    using SecondsCount = LevelTally::SecondsCount;

    PupilSummary pupil; // without the set being worked now, which depends on the moment
    std::array<SecondsCount, PupilSummary::kLevels + 1> seconds;
};

} // namespace mirutana::figures
