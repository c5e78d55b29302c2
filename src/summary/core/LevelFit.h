#pragma once

#include <string_view>

namespace mirutana::summary {

// Whether a problem can come from a level: each level draws its factors
// from its own ranges, so the form of a problem tells most levels apart.
// Used to tell apart the sets of two bands whose lines are mixed in one file.
class LevelFit {
public:
    static bool fits(int level, std::string_view factor, std::string_view multiplier);
};

} // namespace mirutana::summary
