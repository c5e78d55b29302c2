// The answer box's text: read as a number and judged, whatever a pupil
// types or pastes.
#include "FuzzChecks.h"
#include "rules/AnswerJudge.h"
#include "rules/AnswerReader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace mirutana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    const double value = rules::AnswerReader::read(text);
    fuzz::require(!std::isnan(value), "an answer reads as NaN");
    if (text.find('-') == std::string::npos) fuzz::require(value >= 0, "a negative value without a minus sign");

    // Plain digits with one point read as the C library reads them.
    const bool plain = !text.empty() && text.size() < 300 &&
                       text.find_first_not_of("0123456789.") == std::string::npos &&
                       text.find_first_of("0123456789") != std::string::npos && text.find('.') == text.rfind('.');
    if (plain) fuzz::require(value == std::strtod(text.c_str(), nullptr), "plain digits read differently");

    // The stored answers are the drill's own numbers; any text is judged
    // one way or the other, and an excluded text is never right.
    for (const float stored : {1.2f, 0.5f, 12.0f, 0.075f, 27008.8f}) {
        const bool right = rules::AnswerJudge::isRight(text, stored);
        if (rules::AnswerJudge::isExcluded(text)) fuzz::require(!right, "an excluded answer was right");
        if (right) fuzz::require(static_cast<float>(value) == stored, "a right answer of another value");
    }
    return 0;
}
