#pragma once

#include "bands/BandState.h"
#include "bands/BandTimer.h"
#include "platform/MainScreen.h"
#include "problems/ProblemGenerator.h"

#include <string>

namespace mirutana {

// Moves the band CurrentBand on to its next problem and draws its card:
// score line, prompt, problem, and the emptied answer box beside it.
class BandDisplay {
public:
    BandDisplay(BandState &state, BandTimer &timer, ProblemGenerator &generator, MainScreen &screen)
        : state_(state), timer_(timer), generator_(generator), screen_(screen) {}

    void ShowNextProblem();

    // "レベル 4 ( 6)  せいせき：○△○×○" for level 4, question 6 and those marks.
    static std::string scoreLine(int level, int question, const std::string &marks);

private:
    BandState &state_;
    BandTimer &timer_;
    ProblemGenerator &generator_;
    MainScreen &screen_;
};

} // namespace mirutana
