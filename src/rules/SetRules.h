#pragma once

#include <algorithm>
#include <array>

namespace mirutana::rules {

// How long a set is and how often a problem is tried: a pupil chooses 5, 8
// or 10 problems, and each problem takes up to three answers. A set ends at
// a right answer to a problem numbered at its size or later; a problem
// answered wrong three times is followed by another, so a set goes on past
// its size only after one, and never past problem 99.
struct SetRules {
    static constexpr std::array<int, 3> kSizes{5, 8, 10};
    // The size a sign-in panel offers first.
    static constexpr int kFirstOffered = 8;
    static constexpr int kAttempts = 3;
    // The last problem a set can have: a run of third wrong answers ends there.
    static constexpr int kLastProblem = 99;

    static constexpr bool isSize(int n) { return std::find(kSizes.begin(), kSizes.end(), n) != kSizes.end(); }

    // Whether a right answer to problem q (from 1) ends a set of the size.
    static constexpr bool endsAtRight(int size, int q) { return q >= size; }
};

} // namespace mirutana::rules
