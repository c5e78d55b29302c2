#pragma once

#include "summary/core/PracticeSet.h"
#include "summary/core/ProblemResult.h"

#include <vector>

namespace mirutana::summary {

// The problems of a set: consecutive answer lines with the same problem are
// the attempts at one problem, at most three, until one is right.
class ProblemGrouper {
public:
    static std::vector<ProblemResult> group(const PracticeSet &set);
};

} // namespace mirutana::summary
