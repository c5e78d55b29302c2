#include "figures/ProblemGrouper.h"

#include "rules/ProblemOutcome.h"
#include "rules/SetRules.h"

#include <algorithm>

namespace mirutana::figures {

std::vector<ProblemFigures> ProblemGrouper::group(const std::vector<AnswerAttempt> &answers) {
    std::vector<ProblemFigures> problems;
    for (const AnswerAttempt &line : answers) {
        const bool continues = !problems.empty() && problems.back().outcome == ProblemResult::Open &&
                               problems.back().problem == line.problem;
        if (!continues) problems.push_back(ProblemFigures{line.problem});
        ProblemFigures &problem = problems.back();
        ++problem.attempts;
        // The time on a problem counts from its showing, so the last attempt carries it all.
        problem.seconds = line.taken;
        problem.outcome = ProblemOutcome::after(problem.attempts, line.right);
        if (line.right) continue;
        switch (line.mistake) {
        case MistakeKind::DecimalPoint:
            ++problem.decimalPointErrors;
            break;
        case MistakeKind::Form:
            ++problem.formErrors;
            break;
        case MistakeKind::Other:
            ++problem.digitErrors;
            break;
        }
    }
    return problems;
}

bool ProblemGrouper::endsASet(const std::vector<ProblemFigures> &problems) {
    if (problems.empty()) return false;
    const ProblemResult last = problems.back().outcome;
    if (last != ProblemResult::RightFirst && last != ProblemResult::RightLater) return false;
    const auto count = static_cast<int>(problems.size());
    return std::any_of(SetRules::kSizes.begin(), SetRules::kSizes.end(), [&](int size) {
        if (!SetRules::endsAtRight(size, count)) return false;
        // No problem before the last could have ended the set: those from
        // the size on (from 1) must all have been ×.
        for (int q = size; q < count; ++q)
            if (problems[static_cast<std::size_t>(q - 1)].outcome != ProblemResult::WrongThrice) return false;
        return true;
    });
}

} // namespace mirutana::figures
