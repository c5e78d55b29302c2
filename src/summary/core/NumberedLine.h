#pragma once

#include "summary/core/RecordLine.h"

#include <string>

namespace mirutana::summary {

// A readable line of a file with its place in the file (from 1).
struct NumberedLine {
    int number = 0;
    std::string text;
    RecordLine line;
};

} // namespace mirutana::summary
