#pragma once

#include "bands/BandState.h"
#include "platform/RandomSource.h"

#include <string>

namespace mirutana {

// Draws the next problem for the band CurrentBand at its level, stores the
// answer (and on level 4 the factors) in the problem's record and returns
// the problem text, such as "0.2 X 6 =".
class ProblemGenerator {
public:
    ProblemGenerator(BandState &state, RandomSource &random) : state_(state), random_(random) {}

    std::string GenerateProblem();

private:
    BandState &state_;
    RandomSource &random_;
};

} // namespace mirutana
