#pragma once

#include <string_view>

namespace mirutana::rules {

// Reads the number a pupil typed into the answer box. Blanks (space, tab,
// line feed) are skipped wherever they stand; then an optional sign, digits
// and at most one decimal point are taken, and the reading stops at the first
// character that cannot continue the number. A text without a leading number
// reads as 0.
//
// Exponents and radix prefixes are not accepted: "1E2" reads 1 and "&H10"
// reads 0. The keypad only makes digits and points, and a pupil who types a
// letter has not written a decimal answer.
class AnswerReader {
public:
    static double read(std::string_view text);
};

} // namespace mirutana::rules
