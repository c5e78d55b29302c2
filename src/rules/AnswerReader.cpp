#include "rules/AnswerReader.h"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace mirutana {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

    // The C++ library's stream reading in the classic locale: correctly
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

} // namespace mirutana
