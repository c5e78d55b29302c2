#pragma once

#include "drill/Problem.h"

#include <string>
#include <string_view>

namespace mirutana::drill {

// The judgement of one answer, apart from any file or screen: the verdict
// and the line the record files receive.
struct AnswerJudgement {
    Verdict verdict = Verdict::Wrong;
    std::string typed; // as typed
    std::string recordLine;

    // Judges the typed text against the problem (see AnswerJudge). total: whole seconds since the set began; taken:
    // since the problem was shown. The line holds the answer in the form the record can hold (RecordableAnswer).
    static AnswerJudgement of(const Problem &problem, std::string_view typed, long total, long taken);
};

} // namespace mirutana::drill
