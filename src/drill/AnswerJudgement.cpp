/*
 * Builds one judgement from a problem and the typed text: the verdict from AnswerJudge, the raw
 * text, and a record line.
 */
#include "drill/AnswerJudgement.h"

#include "rules/AnswerJudge.h"
#include "rules/RecordLines.h"
#include "rules/RecordableAnswer.h"

namespace mirutana::drill {

AnswerJudgement AnswerJudgement::of(const Problem &problem, std::string_view typed, long total, long taken) {
    AnswerJudgement judgement;
    const bool right = rules::AnswerJudge::isRight(typed, problem.answer());
    judgement.verdict = right ? Verdict::Right : Verdict::Wrong;
    judgement.typed = std::string(typed);
    judgement.recordLine =
        rules::RecordLines::AnswerLine(problem.recordText(), rules::RecordableAnswer::of(typed), right, total, taken);
    return judgement;
}

} // namespace mirutana::drill
