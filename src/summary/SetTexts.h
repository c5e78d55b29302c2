#pragma once

#include "figures/SetOverview.h"
#include "rules/ProblemResult.h"

#include <QString>
#include <QStringList>

namespace mirutana::summary {

// How a set and its problems read in the window.
struct SetTexts {
    // The columns of a pupil's list of sets.
    static QStringList captions();
    // A time of day: "9:05".
    static QString clock(int seconds);
    // How a set is going or went: "○3△1×0".
    static QString marks(const SetOverview &set);
    // A problem's mark: ○, △, × or — while unsettled.
    static QString outcome(ProblemResult outcome);
};

} // namespace mirutana::summary
