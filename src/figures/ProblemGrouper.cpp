#include "figures/ProblemGrouper.h"

#include <algorithm>

namespace mirutana::summary {
namespace {

constexpr int kAttemptsPerProblem = 3;
constexpr int kSetLengths[] = {5, 8, 10};

} // namespace

std::vector<ProblemResult> ProblemGrouper::group(const std::vector<AnswerAttempt> &answers) {
    std::vector<ProblemResult> problems;
    for (const AnswerAttempt &line : answers) {
        const bool continues = !problems.empty() && problems.back().outcome == ProblemOutcome::Unsettled &&
                               problems.back().problem == line.problem;
        if (!continues) problems.push_back(ProblemResult{line.problem});
        ProblemResult &problem = problems.back();
        ++problem.attempts;
        // The time on a problem counts from its showing, so the last attempt carries it all.
        problem.seconds = line.taken;
        if (line.right) {
            problem.outcome = problem.attempts == 1 ? ProblemOutcome::FirstTry : ProblemOutcome::Later;
            continue;
        }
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
        if (problem.attempts == kAttemptsPerProblem) problem.outcome = ProblemOutcome::WrongThrice;
    }
    return problems;
}

bool ProblemGrouper::endsASet(const std::vector<ProblemResult> &problems) {
    if (problems.empty()) return false;
    const ProblemOutcome last = problems.back().outcome;
    if (last != ProblemOutcome::FirstTry && last != ProblemOutcome::Later) return false;
    const auto count = static_cast<int>(problems.size());
    return std::any_of(std::begin(kSetLengths), std::end(kSetLengths), [&](int length) {
        if (count < length) return false;
        // Problems length .. count−1 (from 1) must all have been ×.
        for (int q = length; q < count; ++q)
            if (problems[static_cast<std::size_t>(q - 1)].outcome != ProblemOutcome::WrongThrice) return false;
        return true;
    });
}

} // namespace mirutana::summary
