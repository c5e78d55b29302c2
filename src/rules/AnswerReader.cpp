#include "rules/AnswerReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

namespace mirutana::rules {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits and a point, when their value is exact to reach: at most 15
// significant digits (a whole number below 2^53) and at most 22 after the
// point (10^22 is the largest power of ten a double holds exactly). The one
// division of two exact doubles is then correctly rounded, the value the
// stream gives, in a small part of its time (a year of records holds
// hundreds of thousands of answers).
std::optional<double> exactlyReached(std::string_view number) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t digits = 0;
    int significant = 0;
    int decimals = 0;
    bool pointSeen = false;
    for (const char c : number) {
        if (c == '.') {
            pointSeen = true;
            continue;
        }
        if (pointSeen && ++decimals > 22) return std::nullopt;
        if (digits == 0 && c == '0') continue;
        if (++significant > 15) return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return static_cast<double>(digits) / kPowersOfTen[decimals];
}

} // namespace

double AnswerReader::read(std::string_view text) {
    bool negative = false;
    bool signSeen = false;
    bool pointSeen = false;
    bool anyDigit = false;
    bool wholePartNonZero = false;
    std::string number; // the digits and the point, blanks left out

    for (const char c : text) {
        if (isBlank(c)) continue;
        if ((c == '+' || c == '-') && !signSeen && number.empty()) {
            signSeen = true;
            negative = c == '-';
            continue;
        }
        if (c == '.' && !pointSeen) {
            pointSeen = true;
            number += c;
            continue;
        }
        if (isDigit(c)) {
            anyDigit = true;
            if (!pointSeen && c != '0') wholePartNonZero = true;
            number += c;
            continue;
        }
        break;
    }
    if (!anyDigit) return 0.0;
    if (const auto exact = exactlyReached(number)) return negative ? -*exact : *exact;

    // Longer numbers: the C++ library's stream reading in the classic locale: correctly
    // rounded, as from_chars is, and found in every standard library (some
    // lack from_chars for double); the classic locale keeps the point a
    // point whatever the program's locale.
    std::istringstream in(number);
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    if (!std::isfinite(value) || (in.fail() && value == std::numeric_limits<double>::max())) {
        // Hundreds of digits: a whole part that is not zero overflows, a
        // fraction alone underflows.
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

} // namespace mirutana::rules
