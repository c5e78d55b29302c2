#pragma once

#include "figures/SummaryPeriod.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace mirutana::figures {

// The figures as the teacher reads them, alike in the window, the CSV and
// the PDF.
class FigureText {
public:
    // 0.8333 → "83.3"; without problems, "".
    static std::string percent(int count, int problems);
    // 8 → "8", 8.5 → "8.5"; −1 (no problems) → "".
    static std::string seconds(double seconds);
    // "2024/06/15"; nothing → "".
    static std::string date(const std::optional<std::chrono::sys_days> &day);
    // "6/15", for chart axes.
    static std::string shortDate(std::chrono::sys_days day);
    // The levels a pupil worked, runs shortened: {1,2,3,5,7,8} → "1〜3,5,7,8".
    static std::string levelRuns(const std::vector<int> &levels);
    // "レベル3"; 0 → "全レベル".
    static std::string level(int level);
    // "2024/06/15", "2024/06/10〜2024/06/15", "すべての日".
    static std::string period(const SummaryPeriod &period);
};

} // namespace mirutana::figures
