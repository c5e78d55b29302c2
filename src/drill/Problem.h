#pragma once

#include "rules/ProblemResult.h"

#include <string>
#include <vector>

namespace mirutana::drill {

enum class Verdict { Right, Wrong };

// One judged answer to a problem.
struct Attempt {
    std::string typed; // the answer box's text as it was judged
    Verdict verdict = Verdict::Wrong;
};

// One problem of a band's set: its factors, how it is written, the right
// answer, and the answers given to it. The question is fixed when the
// problem is made; only the band it belongs to records answers, so that
// what became of a problem always follows from them.
class Problem {
public:
    // firstFactor: A, the first factor being A / 10^decimals. answer:
    // (A x B) / 10^decimals rounded once to single precision. text: "0.2 X 6 =".
    Problem(int firstFactor, int decimals, int secondFactor, float answer, std::string text);

    int firstFactor() const { return firstFactor_; }
    int decimals() const { return decimals_; }
    int secondFactor() const { return secondFactor_; }
    float answer() const { return answer_; }
    const std::string &text() const { return text_; }
    // The problem as record lines write it: the text with one blank after it.
    std::string recordText() const { return text_ + " "; }

    // The answers judged so far, in order: at most three.
    const std::vector<Attempt> &attempts() const { return attempts_; }
    // ○ △ × once the mark of the attempt that decided it has gone; open
    // until then (ProblemOutcome).
    rules::ProblemResult result() const;
    bool settled() const { return result() != rules::ProblemResult::Open; }
    // The problem counts in its set's wrong count.
    bool hadWrongAnswer() const;
    // The mark of the score line: "○", "△", "×", or nothing while open.
    std::string mark() const;

private:
    friend class Band; // records the answers and settles them

    int firstFactor_;
    int decimals_;
    int secondFactor_;
    float answer_;
    std::string text_;
    std::vector<Attempt> attempts_;
    // How many of the attempts have had their mark shown and gone.
    int marked_ = 0;
};

} // namespace mirutana::drill
