#include "drill/Problem.h"

#include <algorithm>

namespace mirutana {

int Problem::nextAttemptNumber() const { return std::min(static_cast<int>(attempts.size()) + 1, kMaxAttempts); }

std::string Problem::mark() const {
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

} // namespace mirutana
