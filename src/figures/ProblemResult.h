#pragma once

#include <cstdint>

namespace mirutana::summary {

enum class ProblemOutcome {
    FirstTry,    // ○ right at the first attempt
    Later,       // △ right at the second or third attempt
    WrongThrice, // × wrong three times
    Unsettled,   // the set ended before the problem was settled
};

// One problem of a set with its one to three attempts.
struct ProblemResult {
    std::uint32_t problem = 0; // hash of the problem as shown
    int attempts = 0;
    ProblemOutcome outcome = ProblemOutcome::Unsettled;
    long long seconds = 0; // from the problem's showing to its last attempt
    int decimalPointErrors = 0;
    int formErrors = 0;
    int digitErrors = 0;
};

} // namespace mirutana::summary
