#pragma once

#include "drill/AnswerJudgement.h"
#include "drill/Band.h"

namespace mirutana {

// What a judged answer makes of its problem once the mark has gone: ○ or
// △ on a right answer, × on a third wrong one; and what comes next.
class ProblemSettlement {
public:
    enum class Next { TryAgain, NextProblem, EndOfSet };

    // A set ends at a right answer to its last problem or beyond (a third
    // wrong answer to the last problem brings one more), or when a
    // prolonged set reaches the last problem there can be.
    static Next settle(Band &band, const AnswerJudgement &judgement);
};

} // namespace mirutana
