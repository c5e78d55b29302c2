/*
 * Decides whether a factor and multiplier given as digit strings fit a numbered level by parsing
 * them into integers plus a count of decimal places, then testing each level's own ranges. Levels
 * outside 1 to 10 never fit.
 */
#include "summary/core/LevelFit.h"

namespace mirutana::summary {
namespace {

// Digits beyond these are no problem of the drill.
constexpr std::size_t kMaxDigits = 9;

} // namespace

bool LevelFit::fits(int level, std::string_view factor, std::string_view multiplier) {
    // The factor may carry one point, so it is allowed one more character, and the cap also keeps
    // both integers within long long.
    if (factor.size() > kMaxDigits + 1 || multiplier.size() > kMaxDigits) return false;
    long long a = 0;
    int decimals = -1;
    for (char c : factor) {
        if (c == '.') {
            decimals = 0;
            continue;
        }
        a = a * 10 + (c - '0');
        if (decimals >= 0) ++decimals;
    }
    if (decimals < 0) decimals = 0;
    long long b = 0;
    for (char c : multiplier) b = b * 10 + (c - '0');
    // Levels 1 to 8 show tenths, with a whole factor shown without its point.
    const long long tenths = decimals == 0 ? a * 10 : (decimals == 1 ? a : -1);
    const bool oneDigitB = b >= 2 && b <= 9;
    // Factor "2.3" with multiplier "7" gives a = 23, decimals 1 and b = 7, and since 161 ends in
    // 1, level 2 fits. "12" gives tenths of 120, while "1.25" gives −1 and so fits none of levels
    // 6 to 8.
    switch (level) {
    case 1:
        return decimals == 1 && a >= 1 && a <= 9 && oneDigitB && a * b >= 10 && a * b % 10 != 0;
    case 2:
        return decimals == 1 && a >= 11 && a <= 99 && oneDigitB && a * b % 10 != 0;
    case 3:
        return decimals == 1 && a >= 1 && a <= 9 && oneDigitB && a * b <= 9;
    case 4:
        return decimals == 1 && a >= 1 && a <= 9 && oneDigitB && a * b >= 10;
    case 5:
        return decimals == 1 && a >= 100 && a <= 998 && oneDigitB && a * b % 10 != 0;
    case 6:
        return tenths >= 11 && tenths <= 99 && b >= 11 && b <= 98;
    case 7:
        return tenths >= 101 && tenths <= 999 && b >= 11 && b <= 98;
    case 8:
        return tenths >= 101 && tenths <= 999 && b >= 101 && b <= 999;
    case 9:
        return decimals == 2 && a >= 1 && a <= 999 && a % 10 != 0 && oneDigitB;
    case 10:
        return decimals == 3 && a >= 1 && a <= 9999 && a % 10 != 0 && oneDigitB;
    default:
        return false;
    }
}

} // namespace mirutana::summary
