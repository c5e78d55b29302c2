#include "rules/AnswerJudge.h"

#include "rules/AnswerReader.h"

#include <cmath>
#include <limits>

namespace mirutana::rules {

bool AnswerJudge::isExcluded(std::string_view text) {
    if (text.empty()) return false;
    if (text.front() == '.') return true;
    return text.back() == '0' && text.find('.') != std::string_view::npos;
}

bool AnswerJudge::isRight(std::string_view text, float storedAnswer) {
    if (isExcluded(text)) return false;
    return matches(AnswerReader::read(text), storedAnswer);
}

bool AnswerJudge::matches(double value, float storedAnswer) {
    // Converting a double beyond the float range is undefined, and such a
    // value cannot be anybody's answer.
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    return static_cast<float>(value) == storedAnswer;
}

} // namespace mirutana::rules
