#pragma once

#include <string>

namespace mirutana::figures {

// A line that is none of the four kinds, shown to the teacher as it stands.
struct UnreadableLine {
    std::string path;
    int lineNumber = 0;
    std::string text; // shortened when long
};

} // namespace mirutana::figures
