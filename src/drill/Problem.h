#pragma once

#include "rules/ProblemResult.h"
#include "rules/SetRules.h"

#include <string>
#include <vector>

namespace mirutana {

enum class Verdict { Right, Wrong };

// One judged answer to a problem.
struct Attempt {
    std::string typed; // the answer box's text as it was judged
    Verdict verdict = Verdict::Wrong;
};

// One problem of a band's set: its factors, how it was written, the right
// answer and what became of it.
struct Problem {
    int firstFactor = 0; // A: the first factor is A / 10^decimals
    int decimals = 0;
    int secondFactor = 0;
    // (A x B) / 10^decimals, rounded once to single precision.
    float answer = 0;
    // "0.2 X 6 =": the text on the card.
    std::string text;

    // At most SetRules::kAttempts, in order.
    std::vector<Attempt> attempts;
    ProblemResult result = ProblemResult::Open;
    // The problem is in the set's wrong count already (at its first wrong answer).
    bool countedWrong = false;

    // The problem as record lines write it: the text with one blank after it.
    std::string recordText() const { return text + " "; }

    // The number of the attempt a check now judges: one past the last, but
    // never beyond the third (a third attempt whose line could not be copied
    // is taken again).
    int nextAttemptNumber() const;

    // The mark of the score line: "○", "△", "×", or nothing while open.
    std::string mark() const;
};

} // namespace mirutana
