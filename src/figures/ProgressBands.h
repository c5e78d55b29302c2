#pragma once

#include "figures/PupilSummary.h"
#include "figures/Summary.h"

#include <chrono>
#include <vector>

namespace mirutana::figures {

// The first-try share over time as a teacher can read it for a class: per
// day the pupils' median share with a band between the quartiles, each
// pupil weighted by the problems done that day. Days with few problems are
// pooled with the days before them, so that a day of one problem does not
// swing to 0 or 100 %.
class ProgressBands {
public:
    // Fewer problems than these make no point of their own.
    static constexpr int kClassMinProblems = 10;
    static constexpr int kPupilMinProblems = 5;

    struct Band {
        std::chrono::sys_days date{};         // the last day pooled
        double low = 0, median = 0, high = 0; // 0..1
        int problems = 0;
    };
    struct Point {
        std::chrono::sys_days date{};
        double share = 0; // 0..1
        int problems = 0;
    };

    static std::vector<Band> classBands(const Summary &summary, const std::vector<std::size_t> &pupils);
    static std::vector<Point> pupilLine(const std::vector<DayFigures> &days);

    struct Weighted {
        double share;
        int weight;
    };
    // The share at which `fraction` of the weight lies below (0.5: the median).
    static double quantile(std::vector<Weighted> values, double fraction);
};

} // namespace mirutana::figures
