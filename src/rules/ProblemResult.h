#pragma once

#include <string_view>

namespace mirutana::rules {

// How a problem ended: ○ right at the first attempt, △ right at the second
// or third, × wrong three times; open while it is under way (or when its
// set ended before it was settled).
enum class ProblemResult { Open, RightFirst, RightLater, WrongThrice };

// The result's mark, "○", "△" or "×"; nothing while open.
constexpr std::string_view resultMark(ProblemResult result) {
    switch (result) {
    case ProblemResult::RightFirst:
        return "○";
    case ProblemResult::RightLater:
        return "△";
    case ProblemResult::WrongThrice:
        return "×";
    case ProblemResult::Open:
        break;
    }
    return "";
}

} // namespace mirutana::rules
