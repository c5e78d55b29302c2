#pragma once

#include "figures/LevelFigures.h"
#include "figures/PupilSummary.h"

#include <array>
#include <string>
#include <vector>

namespace mirutana::figures {

// A class at one level: how many pupils worked it, how many of them
// struggle, and the figures of all their problems together.
struct ClassLevel {
    int pupils = 0;
    int struggling = 0;
    std::vector<std::string> strugglingPupils;
    LevelFigures figures;

    double strugglingShare() const { return pupils == 0 ? 0.0 : static_cast<double>(struggling) / pupils; }
};

struct ClassSummary {
    std::string name;
    std::vector<std::size_t> pupils; // indices into Summary::pupils
    // Index 1..10: the levels; index 0: all levels together.
    std::array<ClassLevel, PupilSummary::kLevels + 1> levels;
    // The levels where pupils struggle, the largest share of struggling
    // pupils first.
    std::vector<int> struggleLevels;
};

} // namespace mirutana::figures
