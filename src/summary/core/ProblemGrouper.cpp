/*
 * Splits a set's answer lines into problems, and classifies each wrong answer with
 * MistakeClassifier to count that problem's decimal-point and form mistakes.
 */
#include "summary/core/ProblemGrouper.h"

#include "summary/core/MistakeClassifier.h"

namespace mirutana::summary {
namespace {

constexpr int kAttemptsPerProblem = 3;

} // namespace

std::vector<ProblemResult> ProblemGrouper::group(const PracticeSet &set) {
    std::vector<ProblemResult> problems;
    for (const auto &attempt : set.answers) {
        const RecordLine &line = attempt.line;
        // A line joins the last problem only while that problem is still Unsettled. Once it was
        // answered right or missed three times, the same factor and multiplier coming again start
        // a new problem.
        const bool continues = !problems.empty() && problems.back().outcome == ProblemOutcome::Unsettled &&
                               problems.back().factor == line.factor && problems.back().multiplier == line.multiplier;
        if (!continues) problems.push_back(ProblemResult{line.factor, line.multiplier});
        ProblemResult &problem = problems.back();
        ++problem.attempts;
        // The time on a problem counts from its showing, so the last attempt carries it all.
        problem.seconds = line.taken;
        if (line.right) {
            problem.outcome = problem.attempts == 1 ? ProblemOutcome::FirstTry : ProblemOutcome::Later;
            continue;
        }
        switch (MistakeClassifier::classify(line.factor, line.multiplier, line.answer)) {
        case MistakeKind::DecimalPoint:
            ++problem.decimalPointErrors;
            break;
        case MistakeKind::Form:
            ++problem.formErrors;
            break;
        case MistakeKind::Other:
            break;
        }
        // Wrong, wrong, then right gives Later with three attempts, while three wrong answers give
        // WrongThrice.
        if (problem.attempts == kAttemptsPerProblem) problem.outcome = ProblemOutcome::WrongThrice;
    }
    return problems;
}

} // namespace mirutana::summary
