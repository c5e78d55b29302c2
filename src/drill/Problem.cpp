/*
 * Keeps a problem's question fixed and derives its result, its wrong flag and its score mark from
 * the recorded attempts and from how many of their marks have gone.
 */
#include "drill/Problem.h"

#include "rules/ProblemOutcome.h"

#include <algorithm>
#include <utility>

namespace mirutana::drill {

Problem::Problem(int firstFactor, int decimals, int secondFactor, float answer, std::string text)
    : firstFactor_(firstFactor), decimals_(decimals), secondFactor_(secondFactor), answer_(answer),
      text_(std::move(text)) {}

// Only attempts whose mark has gone count: with two attempts and one mark gone, the result rests
// on the first attempt's verdict.
rules::ProblemResult Problem::result() const {
    if (marked_ == 0) return rules::ProblemResult::Open;
    return rules::ProblemOutcome::after(marked_,
                                        attempts_[static_cast<std::size_t>(marked_ - 1)].verdict == Verdict::Right);
}

// Any wrong attempt counts, even one whose mark still shows.
bool Problem::hadWrongAnswer() const {
    return std::any_of(attempts_.begin(), attempts_.end(),
                       [](const Attempt &a) { return a.verdict == Verdict::Wrong; });
}

std::string Problem::mark() const { return std::string(rules::resultMark(result())); }

} // namespace mirutana::drill
