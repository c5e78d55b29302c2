#pragma once

#include "drill/Problem.h"
#include "drill/RandomSource.h"

#include <vector>

namespace mirutana::drill {

// Draws the next problem of a set at its level, such as 0.2 X 6.
//
// A problem never repeats the answer (level 4: the factor pair) of the last
// 27 problems of the set. Where that cannot be met any more (level 3 has
// only eight answers, level 1 twenty-three, and a set may be prolonged), the
// search gives up on the oldest problem of that window after a bounded
// number of draws and goes on with the rest, so the answer that was used
// longest ago comes back first and the search always ends.
//
// The new problem's number must lie in 1..SetRules::kLastProblem, the level in 1..10;
// otherwise std::out_of_range is thrown before anything is drawn.
class ProblemGenerator {
public:
    explicit ProblemGenerator(RandomSource &random) : random_(random) {}

    // The problem that follows the earlier ones of the set.
    Problem next(int level, const std::vector<Problem> &earlier);

    // How many earlier problems a new one is compared with.
    static constexpr int kNoRepeatWindow = 27;
    // Draws that may fail the no-repeat test before the oldest problem of
    // the window is left out of it.
    static constexpr int kDrawsPerWindow = 2000;

private:
    int draw(int low, int count);

    RandomSource &random_;
};

} // namespace mirutana::drill
