#pragma once

#include "figures/PracticeSet.h"
#include "figures/ProblemFigures.h"

#include <vector>

namespace mirutana::figures {

// The problems of a set: consecutive answer lines with the same problem are
// the attempts at one problem, at most three, until one is right.
class ProblemGrouper {
public:
    static std::vector<ProblemFigures> group(const std::vector<AnswerAttempt> &answers);
    static std::vector<ProblemFigures> group(const PracticeSet &set) { return group(set.answers); }

    // Whether the drill could have ended a set with these problems: it ends
    // a set of n (5, 8 or 10) only at a right answer to a problem numbered
    // n or later, and goes on past n only after a ×.
    static bool endsASet(const std::vector<ProblemFigures> &problems);
};

} // namespace mirutana::figures
