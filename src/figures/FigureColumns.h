#pragma once

#include "figures/LevelFigures.h"

#include <string>
#include <vector>

namespace mirutana::figures {

// The figure columns of a pupil's or a class's level, in their order: one
// definition for the window's tables, the CSV and the PDF.
struct FigureColumn {
    std::string caption; // "\n" where a narrow heading breaks; a blank elsewhere
    std::string tip;
    int width = 8;              // share of a printed page's width
    bool firstTryShare = false; // the column where a struggling pupil is marked
    std::string (*text)(const LevelFigures &) = nullptr;
    double (*value)(const LevelFigures &) = nullptr; // for sorting; −1 when there is nothing

    // The caption on one line.
    std::string flatCaption() const;
};

class FigureColumns {
public:
    static const std::vector<FigureColumn> &all();
};

} // namespace mirutana::figures
