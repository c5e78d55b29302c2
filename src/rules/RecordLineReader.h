#pragma once

#include "rules/RecordLine.h"

#include <string_view>

namespace mirutana::rules {

// Reads one line (UTF-8, without its line end) as one of the four kinds of
// record line. The lines are not escaped, so names and answers may hold
// apostrophes and commas: each kind is read by its fixed parts, from the
// left and from the right, and whatever lies between is the free text.
class RecordLineReader {
public:
    static RecordLine read(std::string_view line);
};

} // namespace mirutana::rules
