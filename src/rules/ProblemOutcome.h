#pragma once

#include "rules/ProblemResult.h"
#include "rules/SetRules.h"

namespace mirutana::rules {

// What a problem has come to after its attempts so far, judged by the last
// of them: ○ right at the first attempt, △ right at the second or third,
// × at the third wrong one, and still open otherwise. The drill's bands and
// the summary's reading of the records both decide it here.
struct ProblemOutcome {
    static constexpr ProblemResult after(int attempts, bool lastRight) {
        if (attempts < 1) return ProblemResult::Open;
        if (lastRight) return attempts == 1 ? ProblemResult::RightFirst : ProblemResult::RightLater;
        return attempts >= SetRules::kAttempts ? ProblemResult::WrongThrice : ProblemResult::Open;
    }
};

} // namespace mirutana::rules
