/*
 * Turns figures into the strings the teacher reads, using fixed buffers with snprintf or
 * to_string. Each formatter that can lack data returns "" for it: no problems, a negative time, or
 * no date. The date and period formatters build on each other.
 */
#include "figures/FigureText.h"

#include <cmath>
#include <cstdio>

namespace mirutana::figures {

using namespace std::chrono;

std::string FigureText::percent(int count, int problems) {
    // Guards the division. Five first tries out of six problems give 100×5/6 = 83.33, printed as
    // "83.3".
    if (problems <= 0) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 100.0 * count / problems);
    return text;
}

std::string FigureText::seconds(double seconds) {
    if (seconds < 0) return {};
    char text[32];
    // Whole numbers print without a decimal, so 8.0 gives "8". Any fraction keeps one place, so
    // 12.34 gives "12.3".
    if (seconds == std::floor(seconds))
        std::snprintf(text, sizeof text, "%.0f", seconds);
    else
        std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

std::string FigureText::date(const std::optional<sys_days> &day) {
    if (!day) return {};
    const year_month_day ymd{*day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

std::string FigureText::shortDate(sys_days day) {
    const year_month_day ymd{day};
    return std::to_string(static_cast<unsigned>(ymd.month())) + "/" + std::to_string(static_cast<unsigned>(ymd.day()));
}

std::string FigureText::levelRuns(const std::vector<int> &levels) {
    std::string text;
    // Runs count only levels that rise by exactly one, so the input is expected in ascending
    // order. For {1,2,3,5,7,8}: i=0 reaches end=2 and prints "1〜3"; 5 stands alone; 7 and 8 are a
    // run of two, so they print as "7" then "8".
    for (std::size_t i = 0; i < levels.size();) {
        std::size_t end = i;
        while (end + 1 < levels.size() && levels[end + 1] == levels[end] + 1) ++end;
        if (!text.empty()) text += ',';
        // Two in a row are shown as they are; a run of three or more by its ends.
        if (end >= i + 2) {
            text += std::to_string(levels[i]) + "〜" + std::to_string(levels[end]);
            i = end + 1;
        } else {
            text += std::to_string(levels[i]);
            ++i;
        }
    }
    return text;
}

// Level 0 stands for all levels together.
std::string FigureText::level(int level) { return level == 0 ? "全レベル" : "レベル" + std::to_string(level); }

std::string FigureText::period(const SummaryPeriod &period) {
    if (period.isAll()) return "すべての日";
    // A period whose two ends are the same day prints as one date. A missing end prints as an
    // empty side of the "〜".
    if (period.from && period.to && *period.from == *period.to) return date(period.from);
    return date(period.from) + "〜" + date(period.to);
}

} // namespace mirutana::figures
