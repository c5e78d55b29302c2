#pragma once

#include <optional>
#include <string_view>

namespace mirutana::rules {

// The right answer of a problem as the drill keeps it and judges by.
class ProblemAnswer {
public:
    // (A x B) / 10^decimals for decimals 0..3: the product is exact (it
    // stays below 2^24 on every level), the division is rounded once to
    // single precision.
    static float of(int a, int decimals, int b);

    // The same for a problem as a record line shows it, "0.4" and "3";
    // nothing when the texts are no problem the drill can show (not digits,
    // more than three decimals, a product beyond exact single precision).
    static std::optional<float> of(std::string_view factor, std::string_view multiplier);
};

} // namespace mirutana::rules
