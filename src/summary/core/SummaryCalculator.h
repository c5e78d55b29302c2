#pragma once

#include "summary/core/LevelFigures.h"
#include "summary/core/PracticeSet.h"
#include "summary/core/Summary.h"

#include <vector>

namespace mirutana::summary {

// The figures of each pupil and class from the sets, each counted once.
class SummaryCalculator {
public:
    // A pupil struggles at a level when, after a few problems there, fewer
    // than seven in ten were right at the first try.
    static constexpr int kStruggleMinProblems = 3;
    static constexpr double kStruggleFirstTryShare = 0.7;
    static bool struggles(const LevelFigures &figures);

    // Fills the pupils and classes of the summary.
    static void calculate(const std::vector<const PracticeSet *> &sets, Summary &summary);
};

} // namespace mirutana::summary
