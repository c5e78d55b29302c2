#pragma once

#include <string_view>

namespace mirutana::rules {

// What factors each level draws: the first factor is A / 10^decimals with A
// in [aLow, aHigh], the second B in [bLow, bHigh], and a pair is taken only
// when its product passes the level's test. Read by the summary to tell
// from a record line which levels a problem can come from.
class LevelRules {
public:
    static constexpr int kLevels = 10;

    struct Range {
        int aLow, aHigh;
        int bLow, bHigh;
        int decimals;
    };

    // The ranges of a level 1..10.
    static const Range &range(int level);

    // Whether the level can draw the pair (A, B) at some problem of a set.
    // Level 4 wants a whole product at some problems and one that is not
    // whole at others, so both are admitted there.
    static bool admits(int level, int a, int b);

    // The same for a problem as shown, "0.4" and "3": the first factor in
    // the drill's written form (no trailing zeros, a whole number without
    // its point), the second as plain digits.
    static bool fits(int level, std::string_view factor, std::string_view multiplier);
};

} // namespace mirutana::rules
