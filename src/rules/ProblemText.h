#pragma once

#include <string>

namespace mirutana::rules {

// The written form of a problem: the first factor A / 10^k in plain decimal
// notation, " X ", the second factor, " =". For example "0.2 X 6 =",
// "2 X 34 =", "0.025 X 3 =".
class ProblemText {
public:
    // A / 10^k without exponent or trailing zeros, with a single "0" before
    // the point below 1: (2, 1) gives "0.2", (20, 1) gives "2", (5, 2) gives
    // "0.05". A must not be negative.
    static std::string firstFactor(int a, int decimals);

    static std::string problem(int a, int decimals, int b);
};

} // namespace mirutana::rules
