/*
 * Holds each level's factor ranges in a table and checks a pair of factors against it. admits
 * tests the ranges first, then the level's own test on the product of A and B. fits turns a
 * problem as shown into A and B and hands them to admits. range() throws on a level outside 1 to
 * 10, while admits and fits answer false.
 */
#include "rules/LevelRules.h"

#include <stdexcept>
#include <string>

namespace mirutana::rules {
namespace {

// Row n-1 holds level n, in the order aLow, aHigh, bLow, bHigh, decimals.
constexpr LevelRules::Range kRanges[LevelRules::kLevels] = {
    {1, 9, 2, 9, 1},     {11, 99, 2, 9, 1},     {1, 9, 2, 9, 1},         {1, 9, 2, 9, 1},   {100, 998, 2, 9, 1},
    {11, 99, 11, 98, 1}, {101, 999, 11, 98, 1}, {101, 999, 101, 999, 1}, {1, 999, 2, 9, 2}, {1, 9999, 2, 9, 3},
};

// Digits beyond these are no factor of the drill (and would overflow).
constexpr std::size_t kMaxDigits = 6;

bool isDigits(std::string_view s) {
    if (s.empty() || s.size() > kMaxDigits) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

int toInt(std::string_view s) {
    int value = 0;
    for (char c : s) value = value * 10 + (c - '0');
    return value;
}

} // namespace

const LevelRules::Range &LevelRules::range(int level) {
    if (level < 1 || level > kLevels) throw std::out_of_range("level out of range");
    return kRanges[level - 1];
}

bool LevelRules::admits(int level, int a, int b) {
    if (level < 1 || level > kLevels) return false;
    const Range &r = kRanges[level - 1];
    if (a < r.aLow || a > r.aHigh || b < r.bLow || b > r.bHigh) return false;
    const int product = a * b; // in units of 10^-decimals
    const bool whole = product % 10 == 0;
    // Example at level 1: A = 5 and B = 3 give 15, which is not whole and is at least 10, so the
    // pair is admitted; B = 2 gives 10, which is whole, so it is refused.
    switch (level) {
    case 1:
        return product >= 10 && !whole;
    case 2:
    case 5:
        return !whole;
    case 3:
        return product <= 9;
    case 4:
        return product >= 10;
    case 9:
        return a % 10 != 0;
    case 10:
        return product >= 10 && a % 10 != 0;
    default:
        return true;
    }
}

bool LevelRules::fits(int level, std::string_view factor, std::string_view multiplier) {
    if (level < 1 || level > kLevels || !isDigits(multiplier)) return false;
    const int decimals = kRanges[level - 1].decimals;
    const auto point = factor.find('.');
    const std::string_view whole = factor.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : factor.substr(point + 1);
    // A point with no digits after it fails here, so fraction is never empty once a point was
    // found.
    if (!isDigits(whole) || (point != std::string_view::npos && !isDigits(fraction))) return false;
    if (static_cast<int>(fraction.size()) > decimals) return false;
    // Only the drill's own form (ProblemText::firstFactor): "0.50", "00.5"
    // or "5." are typed, never shown. Checked on the text itself: a year of
    // records holds hundreds of thousands of factors.
    if (whole.size() > 1 && whole.front() == '0') return false;
    // Reading the last digit cannot fail, because the check above refused an empty fraction.
    if (point != std::string_view::npos && fraction.back() == '0') return false;
    int a = toInt(whole);
    // The fraction is padded to the level's decimals: at level 9, which has two decimals, "1.5"
    // gives A = 1, then 15, then 150.
    for (int i = 0; i < decimals; ++i)
        a = a * 10 + (i < static_cast<int>(fraction.size()) ? fraction[static_cast<std::size_t>(i)] - '0' : 0);
    return admits(level, a, toInt(multiplier));
}

} // namespace mirutana::rules
