#pragma once

#include "drill/Problem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirutana {

// Everything the drill knows about one band: its pupil's files, the set
// under way with its problems, and the set's clock.
struct Band {
    // 5, 8 or 10 from the sign-in panel; 0 until a size was chosen.
    int setSize = 0;
    int level = 0;
    // Problems of the set that had a wrong answer, counted at the first one.
    int wrongCount = 0;
    // The set so far; the last one is the problem on the card.
    std::vector<Problem> problems;

    // Whole seconds since midnight when the set started, the seconds since
    // then at the last reading, and at the showing of the current problem.
    std::int32_t startTime = 0;
    std::int32_t elapsed = 0;
    std::int32_t problemShownAt = 0;

    std::string recordPath;
    std::string copyPath; // empty without a copy folder
    // The last judged answer, as typed: "前解答" puts it back.
    std::string previousAnswer;

    // Number of the problem on the card, 1 for the first of the set; 0
    // before the first.
    int problemNumber() const { return static_cast<int>(problems.size()); }
    // The problem on the card; std::out_of_range before the first.
    Problem &currentProblem() { return problems.at(problems.size() - 1); }
    const Problem &currentProblem() const { return problems.at(problems.size() - 1); }
};

} // namespace mirutana
