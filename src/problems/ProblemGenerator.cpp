#include "problems/ProblemGenerator.h"

#include "problems/ProblemText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mirutana {
namespace {

enum class Rejection {
    None,
    ProductBelow10OrWhole,  // level 1
    ProductWhole,           // levels 2 and 5
    ProductAbove9,          // level 3
    ByQuestion,             // level 4
    FirstFactorWhole,       // level 9
    ProductBelow10OrAWhole, // level 10
};

struct LevelRule {
    int aLow, aCount; // A = aLow + floor(aCount * r)
    int bLow, bCount; // B = bLow + floor(bCount * r)
    int decimals;     // k: the first factor is A / 10^k
    Rejection rejection;
};

constexpr LevelRule kLevels[10] = {
    {1, 9, 2, 8, 1, Rejection::ProductBelow10OrWhole},
    {11, 89, 2, 8, 1, Rejection::ProductWhole},
    {1, 9, 2, 8, 1, Rejection::ProductAbove9},
    {1, 9, 2, 8, 1, Rejection::ByQuestion},
    {100, 899, 2, 8, 1, Rejection::ProductWhole},
    {11, 89, 11, 88, 1, Rejection::None},
    {101, 899, 11, 88, 1, Rejection::None},
    {101, 899, 101, 899, 1, Rejection::None},
    {1, 999, 2, 8, 2, Rejection::FirstFactorWhole},
    {1, 9999, 2, 8, 3, Rejection::ProductBelow10OrAWhole},
};

constexpr int kFactorLevel = 4;

// Level 4 asks for a whole product on these questions and for one that is
// not whole on 2, 4 and 6; later questions of a prolonged set only need a
// product of at least 1.
bool level4WantsWhole(int q) { return q == 1 || q == 3 || q == 5 || (q >= 7 && q <= 10); }
bool level4WantsFraction(int q) { return q == 2 || q == 4 || q == 6; }

bool rejected(Rejection rule, int a, int b, int q) {
    const int product = a * b;
    const bool whole = product % 10 == 0;
    switch (rule) {
    case Rejection::None:
        return false;
    case Rejection::ProductBelow10OrWhole:
        return product < 10 || whole;
    case Rejection::ProductWhole:
        return whole;
    case Rejection::ProductAbove9:
        return product > 9;
    case Rejection::ByQuestion:
        return product < 10 || (level4WantsFraction(q) && whole) || (level4WantsWhole(q) && !whole);
    case Rejection::FirstFactorWhole:
        return a % 10 == 0;
    case Rejection::ProductBelow10OrAWhole:
        return product < 10 || a % 10 == 0;
    }
    return false;
}

constexpr float kPowersOfTen[] = {1.0f, 10.0f, 100.0f, 1000.0f};

} // namespace

float ProblemGenerator::answerOf(int a, int decimals, int b) {
    // Both operands are exact in single precision, so the one division is
    // the only rounding.
    return static_cast<float>(a * b) / kPowersOfTen[decimals];
}

int ProblemGenerator::draw(int low, int count) {
    const double r = random_.next();
    const auto offset = static_cast<int>(std::floor(count * r));
    return low + std::clamp(offset, 0, count - 1);
}

Problem ProblemGenerator::next(int level, const std::vector<Problem> &earlier) {
    const int q = static_cast<int>(earlier.size()) + 1;
    if (level < 1 || level > 10) throw std::out_of_range("level out of range");
    if (q > kLastProblem) throw std::out_of_range("problem number out of range");

    const LevelRule &rule = kLevels[level - 1];
    int oldest = std::max(1, q - kNoRepeatWindow);
    int failures = 0;
    for (;;) {
        int a = 0;
        int b = 0;
        do {
            a = draw(rule.aLow, rule.aCount);
            b = draw(rule.bLow, rule.bCount);
        } while (rejected(rule.rejection, a, b, q));
        const float answer = answerOf(a, rule.decimals, b);

        bool repeats = false;
        for (int i = oldest; i < q && !repeats; ++i) {
            const Problem &before = earlier[static_cast<std::size_t>(i - 1)];
            if (level == kFactorLevel)
                repeats = before.firstFactor == a && before.secondFactor == b;
            else
                repeats = before.answer == answer;
        }
        if (repeats) {
            if (++failures == kDrawsPerWindow) {
                failures = 0;
                ++oldest; // reaches q at the latest: then nothing is compared
            }
            continue;
        }

        Problem problem;
        problem.firstFactor = a;
        problem.decimals = rule.decimals;
        problem.secondFactor = b;
        problem.answer = answer;
        problem.text = ProblemText::problem(a, rule.decimals, b);
        return problem;
    }
}

} // namespace mirutana
