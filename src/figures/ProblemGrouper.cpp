#include "figures/ProblemGrouper.h"

#include "rules/ProblemOutcome.h"
#include "rules/SetRules.h"

#include <algorithm>

namespace mirutana::figures {

std::vector<ProblemFigures> ProblemGrouper::group(const std::vector<AnswerAttempt> &answers) {
    std::vector<ProblemFigures> problems;
    for (const AnswerAttempt &line : answers) {
        const bool continues = !problems.empty() && problems.back().outcome == rules::ProblemResult::Open &&
                               problems.back().problem == line.problem;
        if (!continues) problems.push_back(ProblemFigures{line.problem});
        ProblemFigures &problem = problems.back();
        ++problem.attempts;
        // The time on a problem counts from its showing, so the last attempt carries it all.
        problem.seconds = line.taken;
        problem.outcome = rules::ProblemOutcome::after(problem.attempts, line.right);
        if (line.right) continue;
        switch (line.mistake) {
        case rules::MistakeKind::DecimalPoint:
            ++problem.decimalPointErrors;
            break;
        case rules::MistakeKind::Form:
            ++problem.formErrors;
            break;
        case rules::MistakeKind::Other:
            ++problem.digitErrors;
            break;
        }
    }
    return problems;
}

bool ProblemGrouper::endsASet(const std::vector<ProblemFigures> &problems) {
    if (problems.empty()) return false;
    const rules::ProblemResult last = problems.back().outcome;
    if (last != rules::ProblemResult::RightFirst && last != rules::ProblemResult::RightLater) return false;
    const auto count = static_cast<int>(problems.size());
    return std::any_of(rules::SetRules::kSizes.begin(), rules::SetRules::kSizes.end(), [&](int size) {
        if (!rules::SetRules::endsAtRight(size, count)) return false;
        // No problem before the last could have ended the set: those from
        // the size on (from 1) must all have been ×.
        for (int q = size; q < count; ++q)
            if (problems[static_cast<std::size_t>(q - 1)].outcome != rules::ProblemResult::WrongThrice) return false;
        return true;
    });
}

} // namespace mirutana::figures
