#include "rules/LevelRules.h"
#include "drill/ProblemGenerator.h"
#include "rules/ProblemText.h"

#include "drill/SeededRandom.h"
#include "fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mirutana::rules {
namespace {

using testing::ScriptedRandom;

// "0.25 X 7 =" into its two factors as shown.
std::pair<std::string, std::string> factorsOf(const std::string &problem) {
    const auto times = problem.find(" X ");
    const auto equals = problem.rfind(" =");
    return {problem.substr(0, times), problem.substr(times + 3, equals - times - 3)};
}

// Problem q of a set of the level, as the drill draws it after the set's
// earlier problems.
std::string draw(std::vector<drill::Problem> &set, drill::ProblemGenerator &generator, int level) {
    set.push_back(generator.next(level, set));
    return set.back().text();
}

// Whatever the seed, every problem the generator draws is one the level
// rules admit for its level, and for no level they say it cannot be.
TEST(LevelRules, AdmitEveryProblemTheGeneratorDraws) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        drill::SeededRandom random;
        random.seed(seed);
        drill::ProblemGenerator generator(random);
        for (int level = 1; level <= LevelRules::kLevels; ++level) {
            std::vector<drill::Problem> set;
            for (int q = 1; q <= 30; ++q) {
                const std::string problem = draw(set, generator, level);
                const auto [factor, multiplier] = factorsOf(problem);
                EXPECT_TRUE(LevelRules::fits(level, factor, multiplier))
                    << "seed " << seed << ", level " << level << ": " << problem;
            }
        }
    }
}

// Every pair the rules admit comes out of the generator when the random
// source points at it: the rules claim no pair the drill never draws.
TEST(LevelRules, AdmitOnlyPairsTheGeneratorCanDraw) {
    for (int level = 1; level <= LevelRules::kLevels; ++level) {
        const LevelRules::Range &r = LevelRules::range(level);
        int admitted = 0;
        for (int a = r.aLow; a <= r.aHigh; ++a)
            for (int b = r.bLow; b <= r.bHigh; ++b) {
                if (!LevelRules::admits(level, a, b)) continue;
                ++admitted;
                // Level 4 wants a whole product at problem 1 and one that is
                // not whole at problem 2.
                const int q = level == 4 && (a * b) % 10 != 0 ? 2 : 1;
                ScriptedRandom random({ScriptedRandom::drawing(a, r.aLow, r.aHigh - r.aLow + 1),
                                       ScriptedRandom::drawing(b, r.bLow, r.bHigh - r.bLow + 1)});
                drill::ProblemGenerator generator(random);
                // Problem q after q - 1 problems that nothing is compared with:
                // their answers and pairs lie outside every level.
                std::vector<drill::Problem> set(static_cast<std::size_t>(q - 1), drill::Problem(0, 0, 0, -1, ""));
                const auto [factor, multiplier] = factorsOf(draw(set, generator, level));
                // The pair pointed at, taken at the first draw, not a later one.
                ASSERT_EQ(factor, ProblemText::firstFactor(a, r.decimals)) << "level " << level;
                ASSERT_EQ(multiplier, std::to_string(b)) << "level " << level << ", A " << a;
            }
        EXPECT_GT(admitted, 0) << "level " << level;
    }
}

struct FitCase {
    int level;
    const char *factor;
    const char *multiplier;
    bool fits;
};

class LevelRulesFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LevelRulesFit, TellsTheLevelsApartByTheProblemAsShown) {
    const FitCase &c = GetParam();
    EXPECT_EQ(LevelRules::fits(c.level, c.factor, c.multiplier), c.fits)
        << "level " << c.level << ": " << c.factor << " X " << c.multiplier;
}

INSTANTIATE_TEST_SUITE_P(
    Problems, LevelRulesFit,
    ::testing::Values(FitCase{1, "0.4", "3", true}, FitCase{1, "0.5", "4", false}, // whole product: not level 1
                      FitCase{3, "0.2", "4", true}, FitCase{3, "0.4", "3", false}, FitCase{4, "0.5", "4", true},
                      FitCase{2, "3.6", "7", true}, FitCase{5, "12.3", "4", true}, FitCase{6, "2", "34", true},
                      FitCase{6, "2.0", "34", false}, // the drill never shows a trailing zero
                      FitCase{7, "10.1", "11", true}, FitCase{8, "99.9", "999", true}, FitCase{8, "99.9", "99", false},
                      FitCase{9, "0.05", "3", true}, FitCase{9, "0.5", "3", false}, FitCase{10, "0.025", "3", true},
                      FitCase{10, "0.001", "3", false}, FitCase{10, "0.02", "3", false},
                      FitCase{10, "0.0025", "4", false}, FitCase{0, "0.4", "3", false}, FitCase{1, "00.4", "3", false},
                      FitCase{1, ".4", "3", false}, FitCase{1, "0.4", "", false}));

} // namespace
} // namespace mirutana::rules
