#pragma once

#include "figures/SetOverview.h"
#include "rules/ProblemResult.h"

#include <string>
#include <vector>

namespace mirutana::figures {

// How a set and its problems read in the teacher's views.
struct SetTexts {
    // The columns of a pupil's list of sets.
    static std::vector<std::string> captions();
    // A time of day: "9:05".
    static std::string clock(int seconds);
    // How a set is going or went: "○3△1×0".
    static std::string marks(const SetOverview &set);
    // A problem's mark: ○, △, × or — while unsettled.
    static std::string outcome(rules::ProblemResult outcome);
    // What became of a set: being worked on now, finished, or cut short.
    static std::string result(bool workingNow, bool finished);
    // A pupil working now, in the class tree: "▶レベル3 ○2△0×1".
    static std::string working(const SetOverview &set);
    // Since when: "9:05 から解いています".
    static std::string workingSince(const SetOverview &set);
};

} // namespace mirutana::figures
