#pragma once

#include "summary/core/PupilSummary.h"
#include "summary/core/PupilTally.h"

#include <array>
#include <map>

namespace mirutana::summary {

// A pupil's figures with what their class's figures are summed from: the
// seconds of every settled problem per level, counted by value, for the
// class's medians.
struct PupilResult {
    using SecondsCount = LevelTally::SecondsCount;

    PupilSummary pupil; // without the set being worked now, which depends on the moment
    std::array<SecondsCount, PupilSummary::kLevels + 1> seconds;
};

} // namespace mirutana::summary
