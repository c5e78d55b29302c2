#pragma once

#include "rules/MistakeKind.h"

#include <string>
#include <string_view>

namespace mirutana::summary {

// Sorts a wrong answer by what went wrong, from the problem's factors. The
// right answer is worked out exactly in decimal digits, never as a binary
// fraction.
class MistakeClassifier {
public:
    static MistakeKind classify(std::string_view factor, std::string_view multiplier, std::string_view answer);

    // The exact product as the drill would show it, "1.2" for 0.4 X 3.
    static std::string rightAnswer(std::string_view factor, std::string_view multiplier);
};

} // namespace mirutana::summary
