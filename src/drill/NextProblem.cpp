/*
 * Draws a band's next problem, restarts its timing and shows its card with the recent marks.
 */
#include "drill/NextProblem.h"

#include "drill/SetClock.h"

#include <algorithm>

namespace mirutana {

void NextProblem::show(Band &band, BandNumber number) {
    // Drawing comes first, so an out-of-range throw leaves the band unchanged and shows nothing.
    Problem problem = generator_.next(band.level, band.problems);

    band.elapsed = SetClock::secondsSince(band.startTime, clock_.now());
    band.problemShownAt = band.elapsed;

    // q is the number of the problem about to be shown; with q 12 the marks come from problems 3
    // to 11.
    const int q = band.problemNumber() + 1;
    std::string marks;
    for (int i = std::max(1, q - kMarksShown); i < q; ++i)
        marks += band.problems[static_cast<std::size_t>(i - 1)].mark();

    ProblemCard card;
    card.scoreLine = ProblemCard::scoreLineOf(band.level, q, marks);
    card.problem = problem.text;
    band.problems.push_back(std::move(problem));
    view_.showProblemCard(number, card);
}

} // namespace mirutana
