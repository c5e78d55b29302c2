#include "drill/AnswerJudgement.h"

#include "rules/AnswerJudge.h"
#include "rules/RecordLines.h"
#include "rules/RecordableAnswer.h"

namespace mirutana {

AnswerJudgement AnswerJudgement::of(const Problem &problem, std::string_view typed, long total, long taken) {
    AnswerJudgement judgement;
    const bool right = AnswerJudge::isRight(typed, problem.answer());
    judgement.verdict = right ? Verdict::Right : Verdict::Wrong;
    judgement.typed = std::string(typed);
    judgement.recordLine =
        RecordLines::AnswerLine(problem.recordText(), RecordableAnswer::of(typed), right, total, taken);
    return judgement;
}

} // namespace mirutana
