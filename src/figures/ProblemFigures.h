#pragma once

#include "rules/ProblemResult.h"

#include <cstdint>

namespace mirutana::figures {

// One problem of a set with its one to three attempts.
struct ProblemFigures {
    std::uint32_t problem = 0; // hash of the problem as shown
    int attempts = 0;
    // Open: the set ended before the problem was settled.
    rules::ProblemResult outcome = rules::ProblemResult::Open;
    long long seconds = 0; // from the problem's showing to its last attempt
    int decimalPointErrors = 0;
    int formErrors = 0;
    int digitErrors = 0;
};

} // namespace mirutana::figures
