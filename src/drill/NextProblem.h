#pragma once

#include "drill/Band.h"
#include "drill/BandNumber.h"
#include "drill/Clock.h"
#include "drill/DrillView.h"
#include "drill/ProblemGenerator.h"

namespace mirutana {

// Moves a band on to the next problem of its set and shows its card: the
// score line with the marks of the recent problems, the prompt and the
// problem; the time for the problem counts from now.
class NextProblem {
public:
    NextProblem(DrillView &view, const Clock &clock, ProblemGenerator &generator)
        : view_(view), clock_(clock), generator_(generator) {}

    // std::out_of_range, with nothing changed or shown, beyond the last
    // problem a set can have.
    void show(Band &band, BandNumber number);

    // The score line's marks: those of at most nine problems before the
    // current one, oldest first.
    static constexpr int kMarksShown = 9;

private:
    DrillView &view_;
    const Clock &clock_;
    ProblemGenerator &generator_;
};

} // namespace mirutana
