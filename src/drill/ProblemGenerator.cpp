#include "drill/ProblemGenerator.h"

#include "rules/LevelRules.h"
#include "rules/ProblemAnswer.h"
#include "rules/ProblemText.h"
#include "rules/SetRules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mirutana::drill {
namespace {

constexpr int kFactorLevel = 4;

// Level 4 asks for a whole product on these questions and for one that is
// not whole on 2, 4 and 6; later questions of a prolonged set only need a
// product of at least 1, which the level's rules already ask for.
bool level4WantsWhole(int q) { return q == 1 || q == 3 || q == 5 || (q >= 7 && q <= 10); }
bool level4WantsFraction(int q) { return q == 2 || q == 4 || q == 6; }

bool rejected(int level, int a, int b, int q) {
    if (!rules::LevelRules::admits(level, a, b)) return true;
    if (level != kFactorLevel) return false;
    const bool whole = (a * b) % 10 == 0;
    return (level4WantsFraction(q) && whole) || (level4WantsWhole(q) && !whole);
}

} // namespace

int ProblemGenerator::draw(int low, int count) {
    const double r = random_.next();
    const auto offset = static_cast<int>(std::floor(count * r));
    return low + std::clamp(offset, 0, count - 1);
}

Problem ProblemGenerator::next(int level, const std::vector<Problem> &earlier) {
    const int q = static_cast<int>(earlier.size()) + 1;
    if (level < 1 || level > rules::LevelRules::kLevels) throw std::out_of_range("level out of range");
    if (q > rules::SetRules::kLastProblem) throw std::out_of_range("problem number out of range");

    const rules::LevelRules::Range &rule = rules::LevelRules::range(level);
    int oldest = std::max(1, q - kNoRepeatWindow);
    int failures = 0;
    for (;;) {
        int a = 0;
        int b = 0;
        do {
            a = draw(rule.aLow, rule.aHigh - rule.aLow + 1);
            b = draw(rule.bLow, rule.bHigh - rule.bLow + 1);
        } while (rejected(level, a, b, q));
        const float answer = rules::ProblemAnswer::of(a, rule.decimals, b);

        bool repeats = false;
        for (int i = oldest; i < q && !repeats; ++i) {
            const Problem &before = earlier[static_cast<std::size_t>(i - 1)];
            if (level == kFactorLevel)
                repeats = before.firstFactor() == a && before.secondFactor() == b;
            else
                repeats = before.answer() == answer;
        }
        if (repeats) {
            if (++failures == kDrawsPerWindow) {
                failures = 0;
                ++oldest; // reaches q at the latest: then nothing is compared
            }
            continue;
        }

        return Problem(a, rule.decimals, b, answer, rules::ProblemText::problem(a, rule.decimals, b));
    }
}

} // namespace mirutana::drill
