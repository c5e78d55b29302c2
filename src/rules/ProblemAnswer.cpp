/*
 * Computes a problem's right answer as a single-precision float, either from integers or from the
 * factor and multiplier texts of a record line. Both paths form the whole-number product A × B
 * exactly in integers and then divide once by 10^decimals from the power table, so the final
 * division is the only rounding. The text path returns nothing for any text it cannot read as a
 * problem.
 */
#include "rules/ProblemAnswer.h"

#include <stdexcept>

namespace mirutana::rules {
namespace {

// Indexed by the number of decimals, 0 to 3, so kMaxDecimals has to stay this table's last index.
constexpr float kPowersOfTen[] = {1.0f, 10.0f, 100.0f, 1000.0f};
constexpr int kMaxDecimals = 3;
// Products below this are exact in single precision.
constexpr long long kExactLimit = 1LL << 24;

// Plain digits, at most six of them, as a number; nothing otherwise.
std::optional<long long> digits(std::string_view s) {
    // An empty run fails, so a factor like ".5" with no whole part is refused; six digits at most
    // keep the value at or below 999999.
    if (s.empty() || s.size() > 6) return std::nullopt;
    long long value = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

float ProblemAnswer::of(int a, int decimals, int b) {
    // Checked before the table lookup, which has only four entries.
    if (decimals < 0 || decimals > kMaxDecimals) throw std::out_of_range("decimals out of range");
    return static_cast<float>(a * b) / kPowersOfTen[decimals];
}

std::optional<float> ProblemAnswer::of(std::string_view factor, std::string_view multiplier) {
    // "0.4" gives point 1, whole "0" and fraction "4"; "4" has no point, so substr(0, npos) takes
    // all of it and the fraction stays empty.
    const auto point = factor.find('.');
    const auto whole = digits(factor.substr(0, point));
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : factor.substr(point + 1);
    const auto b = digits(multiplier);
    // "4." is refused: a point must be followed by at least one digit.
    if (!whole || !b || (point != std::string_view::npos && fraction.empty())) return std::nullopt;
    if (fraction.size() > static_cast<std::size_t>(kMaxDecimals)) return std::nullopt;
    long long a = *whole;
    // Folds the fraction digits into A: "0.25" becomes 25 with two decimals.
    for (const char c : fraction) {
        if (c < '0' || c > '9') return std::nullopt;
        a = a * 10 + (c - '0');
    }
    // 2^24 is the first integer from which float no longer holds every integer, so a larger
    // product could not be stored exactly.
    if (a * *b >= kExactLimit) return std::nullopt;
    // "0.4" and "3": a = 4, b = 3, and 12 / 10 gives 1.2f.
    return static_cast<float>(a * *b) / kPowersOfTen[fraction.size()];
}

} // namespace mirutana::rules
