#pragma once

#include "figures/ProblemFigures.h"
#include "rules/MistakeKind.h"

#include <string>
#include <vector>

namespace mirutana::figures {

// One answer as the pupil typed it.
struct AttemptDetail {
    std::string typed;
    bool right = false;
    long long seconds = 0; // since the problem was shown
    rules::MistakeKind mistake = rules::MistakeKind::Other;
};

// One problem of a set with every attempt at it.
struct ProblemDetail {
    std::string problem;     // "0.4 X 3"
    std::string rightAnswer; // "1.2"
    std::vector<AttemptDetail> attempts;
    rules::ProblemResult outcome = rules::ProblemResult::Open;
    long long seconds = 0; // from its showing to its last attempt
};

// The lines of one set, read again for the teacher's look at a pupil.
struct SetDetail {
    int lineNumber = 0; // of the level start
    int level = 0;
    bool found = false; // false when the file no longer holds the set
    std::vector<ProblemDetail> problems;
};

} // namespace mirutana::figures
