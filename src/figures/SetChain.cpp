#include "figures/SetChain.h"

#include "figures/ProblemGrouper.h"
#include "rules/ProblemOutcome.h"

#include <algorithm>

namespace mirutana::figures {
namespace {

constexpr int kDay = 24 * 3600;

} // namespace

int SetChain::clockDifference(int a, int b) {
    int d = ((b - a) % kDay + kDay) % kDay;
    return d > kDay / 2 ? d - kDay : d;
}

int SetChain::lastSeconds(const PracticeSet &set) {
    return set.answers.empty() ? set.startSeconds : (set.startSeconds + set.answers.back().total) % kDay;
}

std::optional<int> SetChain::answerSlack(const PracticeSet &set, const AnswerAttempt &line) {
    if (line.taken > line.total || !line.fits(set.level)) return std::nullopt;
    const int shownAt = line.total - line.taken;
    if (set.answers.empty()) {
        if (shownAt > kShowDelayMax) return std::nullopt;
        return shownAt;
    }
    const AnswerAttempt &last = set.answers.back();
    if (line.total < last.total) return std::nullopt;
    int attempts = 0;
    for (auto it = set.answers.rbegin(); it != set.answers.rend() && it->problem == last.problem; ++it) ++attempts;
    // A problem answered wrong and tried fewer than three times is still
    // shown: the line is another attempt at it, shown at the same moment.
    const bool stillOpen = rules::ProblemOutcome::after(attempts, last.right) == rules::ProblemResult::Open;
    if (stillOpen) {
        if (line.problem == last.problem && shownAt == last.total - last.taken) return 0;
        return std::nullopt;
    }
    const int delay = shownAt - last.total;
    if (delay < 0 || delay > kShowDelayMax) return std::nullopt;
    // The drill's mark lasts one to two seconds.
    return delay == 0 ? 1 : std::max(0, delay - kMarkSeconds);
}

bool SetChain::couldHaveEnded(const PracticeSet &set) {
    return !set.answers.empty() && set.answers.back().right && ProblemGrouper::endsASet(ProblemGrouper::group(set));
}

std::optional<int> SetChain::returnCost(const PracticeSet &set, int seconds) {
    const int gap = clockDifference(lastSeconds(set), seconds);
    // The times of day are read from whole seconds on two clocks' roundings.
    if (gap < -1) return std::nullopt;
    // After an answer the band waits for its mark to go, the drill's return
    // and the menu button's alike: one to three seconds as the lines give it.
    const int early = set.answers.empty() || gap >= 1 ? 0 : 1 - gap;
    if (gap <= kEndDelayMax && couldHaveEnded(set)) return early;
    return kMenuButtonCost + early;
}

} // namespace mirutana::figures
