#pragma once

#include "figures/LevelFigures.h"
#include "figures/PracticeSet.h"
#include "figures/PupilResult.h"
#include "figures/PupilTally.h"
#include "figures/Summary.h"
#include "figures/SummaryOptions.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mirutana::figures {

// The figures of each pupil and class from the sets, each counted once.
class SummaryCalculator {
public:
    // A pupil struggles at a level when, after a few problems there, fewer
    // than seven in ten were right at the first try.
    static constexpr int kStruggleMinProblems = 3;
    static constexpr double kStruggleFirstTryShare = 0.7;
    static bool struggles(const LevelFigures &figures);

    // A set not ended whose last line is at most this old is being worked on.
    static constexpr int kWorkingSeconds = 10 * 60;

    // Fills the pupils and classes of the summary; with `now`, marks the
    // pupils working at that moment.
    static void calculate(const std::vector<const PracticeSet *> &sets, Summary &summary,
                          std::optional<LocalMoment> now = std::nullopt);
    static bool workingAt(const SetOverview &set, const LocalMoment &now);

    // The two halves of calculate(): the figures of each pupil, by class
    // and name, and the summary put together from them (the classes, and
    // who is working at `now`). A pupil's figures depend on their sets alone.
    // `counted`: figures of sets already counted and no longer at hand (see
    // ParsedRecordFile::spilled), by class and name, added to the sets'.
    using PupilKey = std::pair<std::string, std::string>;
    static std::vector<PupilResult> pupilsOf(const std::vector<const PracticeSet *> &sets,
                                             const std::map<PupilKey, PupilTally> &counted = {});
    static void assemble(const std::vector<const PupilResult *> &pupils, Summary &summary,
                         std::optional<LocalMoment> now);
};

} // namespace mirutana::figures
