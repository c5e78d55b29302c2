#include "rules/MistakeClassifier.h"

#include "rules/AnswerJudge.h"
#include "rules/AnswerReader.h"
#include "rules/ProblemAnswer.h"

#include <cmath>

namespace mirutana::rules {
namespace {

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

// Whether the value would be the stored answer with its point moved by
// one or more places: the same digits, the point elsewhere.
bool rightWithThePointMoved(double value, float storedAnswer) {
    if (!(value > 0) || !(storedAnswer > 0)) return false;
    const double places = std::log10(static_cast<double>(storedAnswer) / value);
    if (!std::isfinite(places)) return false;
    const auto nearest = static_cast<int>(std::lround(places));
    for (int k = nearest - 1; k <= nearest + 1; ++k) {
        if (k == 0) continue;
        const double moved = k > 0 ? value * std::pow(10.0, k) : value / std::pow(10.0, -k);
        if (AnswerJudge::matches(moved, storedAnswer)) return true;
    }
    return false;
}

} // namespace

std::string MistakeClassifier::rightAnswer(std::string_view factor, std::string_view multiplier) {
    const Decimal d = product(factor, multiplier);
    std::string text = d.whole.empty() ? "0" : d.whole;
    if (!d.fraction.empty()) text += "." + d.fraction;
    return text;
}

MistakeKind MistakeClassifier::classify(std::string_view answer, float storedAnswer) {
    const double value = AnswerReader::read(answer);
    // A wrong answer whose value is right: only its written form
    // (AnswerJudge::isExcluded) can have made it wrong.
    if (AnswerJudge::matches(value, storedAnswer)) return MistakeKind::Form;
    if (rightWithThePointMoved(value, storedAnswer)) return MistakeKind::DecimalPoint;
    return MistakeKind::Other;
}

MistakeKind MistakeClassifier::classify(std::string_view factor, std::string_view multiplier, std::string_view answer) {
    const auto storedAnswer = ProblemAnswer::of(factor, multiplier);
    return storedAnswer ? classify(answer, *storedAnswer) : MistakeKind::Other;
}

} // namespace mirutana::rules
