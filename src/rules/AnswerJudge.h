#pragma once

#include <string_view>

namespace mirutana::rules {

// Decides whether an answer text is right for a problem's stored answer.
class AnswerJudge {
public:
    // Wrong whatever its value: a text that starts with a point (".5"), or
    // one that holds a point and ends in a zero ("1.20", "12.0"). Only the
    // raw text counts, so " .5" is not excluded.
    static bool isExcluded(std::string_view text);

    // Right when the text is not excluded and its value, rounded once to
    // single precision, is exactly the stored answer. A value beyond the
    // single-precision range is wrong.
    static bool isRight(std::string_view text, float storedAnswer);

    // The comparison alone, for a value already read.
    static bool matches(double value, float storedAnswer);
};

} // namespace mirutana::rules
