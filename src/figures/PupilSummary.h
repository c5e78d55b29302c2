#pragma once

#include "figures/LevelFigures.h"
#include "figures/SetOverview.h"
#include "rules/LevelRules.h"

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace mirutana::figures {

// Problems and first-try answers of a pupil on one day.
struct DayFigures {
    std::chrono::sys_days date{};
    int problems = 0;
    int firstTry = 0;

    double firstTryShare() const { return problems == 0 ? 0.0 : static_cast<double>(firstTry) / problems; }
};

struct PupilSummary {
    static constexpr int kLevels = rules::LevelRules::kLevels;

    std::string className;
    std::string name;
    // Index 1..10: the levels; index 0: all levels together.
    std::array<LevelFigures, kLevels + 1> levels;
    std::vector<DayFigures> days; // oldest first, days with problems only
    // Newest first; shared by the copies of the summary, which are many as
    // a followed folder is summed up again.
    std::shared_ptr<const std::vector<SetOverview>> setList = std::make_shared<const std::vector<SetOverview>>();
    // Sets counted in the figures but not in the list: the older sets of a
    // huge file, counted as it was read (see ParsedRecordFile::spilled).
    int unlistedSets = 0;
    // The set being worked on now (an index into sets), −1 when none.
    int workingSet = -1;

    bool workingNow() const { return workingSet >= 0; }
    const std::vector<SetOverview> &sets() const { return *setList; }
};

} // namespace mirutana::figures
