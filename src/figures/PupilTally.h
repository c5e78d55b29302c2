#pragma once

#include "figures/LevelFigures.h"
#include "figures/PracticeSet.h"
#include "figures/ProblemFigures.h"
#include "figures/PupilSummary.h"

#include <array>
#include <chrono>
#include <map>
#include <vector>

namespace mirutana::figures {

// The figures of one level being summed up, set by set, with the seconds of
// every settled problem counted by value for the median. The seconds are
// whole and at most a day (longer ones are unreadable lines), so the count
// holds at most 86,401 values however many problems there are, and the
// median is exact.
struct LevelTally {
    using SecondsCount = std::map<long long, long long>;

    LevelFigures figures;
    SecondsCount seconds;

    void addSet(const PracticeSet &set);
    void addProblem(const ProblemFigures &problem);
    void add(const LevelTally &other);
    // The figures with their median.
    LevelFigures done() const;

    static double median(const SecondsCount &counts);
};

// A pupil's figures being summed up: each level, all levels (index 0, made
// by done()), and the days.
struct PupilTally {
    std::array<LevelTally, PupilSummary::kLevels + 1> levels;
    std::map<std::chrono::sys_days, DayFigures> days;
    int sets = 0; // all added, of a level or not

    // A set with its problems; the figures pass over sets of no level.
    void add(const PracticeSet &set, const std::vector<ProblemFigures> &problems);
    void add(const PupilTally &other);
};

} // namespace mirutana::figures
