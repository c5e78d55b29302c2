/*
 * Turns a judged answer into the problem's result and the band's next step, from the set size, the
 * attempt limit and the problem number.
 */
#include "drill/ProblemSettlement.h"

#include "drill/ProblemGenerator.h"
#include "rules/SetRules.h"

namespace mirutana {

ProblemSettlement::Next ProblemSettlement::settle(Band &band, const AnswerJudgement &judgement) {
    Problem &problem = band.currentProblem();
    const int q = band.problemNumber();
    if (judgement.verdict == Verdict::Right) {
        problem.result = judgement.attemptNumber == 1 ? ProblemResult::RightFirst : ProblemResult::RightLater;
        return SetRules::endsAtRight(band.setSize, q) ? Next::EndOfSet : Next::NextProblem;
    }
    // A wrong answer before the last allowed attempt leaves the problem open for another try.
    if (judgement.attemptNumber < SetRules::kAttempts) return Next::TryAgain;
    problem.result = ProblemResult::WrongThrice;
    // After the last wrong attempt the set goes on unless q has reached
    // ProblemGenerator::kLastProblem.
    return q >= ProblemGenerator::kLastProblem ? Next::EndOfSet : Next::NextProblem;
}

} // namespace mirutana
