/*
 * Writes a problem's first factor A / 10^k by placing a decimal point among A's digits and
 * trimming the zeros at the end, then builds the full problem text around it.
 */
#include "rules/ProblemText.h"

#include <stdexcept>

namespace mirutana::rules {

std::string ProblemText::firstFactor(int a, int decimals) {
    if (a < 0 || decimals < 0) throw std::invalid_argument("first factor out of range");
    // Traced for (5, 2): "5" is padded to "005", whole is "0" and fraction is "05", giving "0.05".
    // For (20, 1): whole is "2" and fraction is "0", which is trimmed away, giving "2".
    std::string digits = std::to_string(a);
    if (decimals == 0) return digits;
    // Pad so that at least one digit stands before the point.
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string fraction = digits.substr(whole.size());
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? whole : whole + "." + fraction;
}

std::string ProblemText::problem(int a, int decimals, int b) {
    return firstFactor(a, decimals) + " X " + std::to_string(b) + " =";
}

} // namespace mirutana::rules
