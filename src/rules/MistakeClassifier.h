#pragma once

#include "rules/MistakeKind.h"

#include <string>
#include <string_view>

namespace mirutana::rules {

// Sorts a wrong answer by what went wrong, by the drill's own reading of it
// (AnswerReader) and its own judgement (AnswerJudge): the drill and the
// summary file every answer alike.
class MistakeClassifier {
public:
    // A wrong answer to a problem whose stored answer is given (see
    // ProblemAnswer): Form when the drill read the right value but refused
    // the written form ("1.20", "+1.20", ".5"); DecimalPoint when the value
    // read would be right with the point moved ("12", "+12", "0.12" for
    // 1.2); Other otherwise.
    static MistakeKind classify(std::string_view answer, float storedAnswer);

    // The same for a problem as a record line shows it, "0.4" and "3";
    // Other when the texts are no problem the drill can show.
    static MistakeKind classify(std::string_view factor, std::string_view multiplier, std::string_view answer);

    // The exact product as the drill would show it, "1.2" for 0.4 X 3,
    // worked out in decimal digits, never as a binary fraction.
    static std::string rightAnswer(std::string_view factor, std::string_view multiplier);
};

} // namespace mirutana::rules
