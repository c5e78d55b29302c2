#include "rules/MistakeClassifier.h"

#include <optional>

namespace mirutana::summary {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number without leading zeros before the point or trailing
// zeros after it: 012.50 is {"12", "5"}.
struct Decimal {
    std::string whole;
    std::string fraction;

    static Decimal of(std::string whole, std::string fraction) {
        const auto first = whole.find_first_not_of('0');
        whole.erase(0, first == std::string::npos ? whole.size() : first);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        return {std::move(whole), std::move(fraction)};
    }

    bool operator==(const Decimal &) const = default;

    // The digits from the first to the last that is not 0: 75 for 0.075, 12 for 120.
    std::string significant() const {
        std::string digits = whole + fraction;
        const auto first = digits.find_first_not_of('0');
        if (first == std::string::npos) return {};
        const auto last = digits.find_last_not_of('0');
        return digits.substr(first, last - first + 1);
    }
};

// Schoolbook product of two digit strings.
std::string multiply(std::string_view a, std::string_view b) {
    std::string product(a.size() + b.size(), '0');
    for (std::size_t i = a.size(); i-- > 0;) {
        int carry = 0;
        for (std::size_t j = b.size(); j-- > 0;) {
            const int sum = (product[i + j + 1] - '0') + (a[i] - '0') * (b[j] - '0') + carry;
            product[i + j + 1] = static_cast<char>('0' + sum % 10);
            carry = sum / 10;
        }
        product[i] = static_cast<char>(product[i] + carry);
    }
    return product;
}

Decimal product(std::string_view factor, std::string_view multiplier) {
    std::string digits;
    std::size_t decimals = 0;
    bool afterPoint = false;
    for (char c : factor) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        digits += c;
        if (afterPoint) ++decimals;
    }
    const std::string p = multiply(digits, multiplier);
    return Decimal::of(p.substr(0, p.size() - decimals), p.substr(p.size() - decimals));
}

// The answer when it is nothing but digits and at most one point.
std::optional<Decimal> plainDecimal(std::string_view text) {
    const auto point = text.find('.');
    const auto whole = text.substr(0, point);
    const auto fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    bool anyDigit = false;
    for (auto part : {whole, fraction})
        for (char c : part) {
            if (!isDigit(c)) return std::nullopt;
            anyDigit = true;
        }
    if (!anyDigit) return std::nullopt;
    return Decimal::of(std::string(whole), std::string(fraction));
}

// The value the drill reads from an answer: blanks skipped, then digits
// with at most one point, up to the first character that cannot go on.
Decimal readValue(std::string_view text) {
    std::string whole, fraction;
    bool afterPoint = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (isDigit(c)) {
            (afterPoint ? fraction : whole) += c;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
    }
    return Decimal::of(whole, fraction);
}

} // namespace

std::string MistakeClassifier::rightAnswer(std::string_view factor, std::string_view multiplier) {
    const Decimal d = product(factor, multiplier);
    std::string text = d.whole.empty() ? "0" : d.whole;
    if (!d.fraction.empty()) text += "." + d.fraction;
    return text;
}

MistakeKind MistakeClassifier::classify(std::string_view factor, std::string_view multiplier, std::string_view answer) {
    const Decimal right = product(factor, multiplier);
    if (readValue(answer) == right) return MistakeKind::Form;
    const auto typed = plainDecimal(answer);
    if (typed && typed->significant() == right.significant()) return MistakeKind::DecimalPoint;
    return MistakeKind::Other;
}

} // namespace mirutana::summary
