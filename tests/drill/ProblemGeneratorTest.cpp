/*
 * Checks how the problem generator draws multiplication problems for levels 1 to 10 by reading
 * each problem's text back into its factors. GeneratorTest holds the level and the list of earlier
 * problems. Each next call builds a fresh generator, passes it that list and appends the result,
 * so every draw sees the whole set before it. Seeded runs check each level's ranges, filters,
 * answers and no-repeat rule. Scripted draws pin the exact problem, the redraw order and the
 * window of recent problems.
 */
#include "drill/ProblemGenerator.h"
#include "rules/ProblemAnswer.h"
#include "rules/SetRules.h"

#include "drill/SeededRandom.h"
#include "fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <set>
#include <stdexcept>
#include <vector>

namespace mirutana::drill {
namespace {

using testing::ScriptedRandom;

// The largest value the random source may return.
const double kHighest = std::nextafter(1.0, 0.0);

// A problem as its text shows it.
struct Drawn {
    std::string text;
    int a = 0;        // the first factor times 10^k
    int decimals = 0; // places after the point in the text
    int b = 0;
    float answer = 0;
    Problem problem{0, 0, 0, 0, ""}; // as the generator made it
};

// Reads "0.25 X 7 =" back into its factors.
Drawn parse(const std::string &text) {
    // The integer part has no leading zeros and the fraction has no trailing zeros, so 0.50 or 02
    // fail the match. For example 0.25 X 7 = gives decimals 2, a = stoi of 025 = 25 and b = 7.
    static const std::regex form(R"(^(0|[1-9][0-9]*)(?:\.([0-9]*[1-9]))? X ([1-9][0-9]*) =$)");
    std::smatch m;
    Drawn p;
    p.text = text;
    if (!std::regex_match(text, m, form)) {
        ADD_FAILURE() << "not a problem text: \"" << text << "\"";
        return p;
    }
    p.decimals = static_cast<int>(m[2].length());
    p.a = std::stoi(m[1].str() + m[2].str());
    p.b = std::stoi(m[3].str());
    return p;
}

// True when f is the single-precision value nearest to product / 10^k.
bool isNearestFloat(float f, long long product, int decimals) {
    // Compares f with both single-precision neighbours, the one toward zero and the one above, in
    // long double, and counts a tie as nearest. For example product 12 with 1 decimal asks that
    // 1.2f times 10 lie no farther from 12 than either neighbour times 10.
    const long double scale = std::pow(10.0L, decimals);
    const auto distance = [&](float x) { return std::fabs(static_cast<long double>(x) * scale - product); };
    return distance(f) <= distance(std::nextafter(f, 0.0f)) && distance(f) <= distance(std::nextafter(f, 1e30f));
}

class GeneratorTest : public ::testing::Test {
protected:
    void startLevel(int level) {
        this->level = level;
        earlier.clear();
    }

    // Problems that came before, with an answer no level can give, so that
    // only the draws decide.
    void skipTo(int q) { earlier.resize(static_cast<std::size_t>(q - 1), Problem(0, 0, 0, -1, "")); }

    Drawn next(RandomSource &random) {
        // A new generator for each problem means any memory of the set comes only from earlier.
        // That is why the problem is appended right after it is drawn.
        const Problem problem = ProblemGenerator(random).next(level, earlier);
        earlier.push_back(problem);
        Drawn p = parse(problem.text());
        p.answer = problem.answer();
        p.problem = problem;
        return p;
    }

    std::vector<Drawn> runSet(int level, int count, std::uint32_t seed) {
        SeededRandom random(seed);
        startLevel(level);
        std::vector<Drawn> set;
        for (int q = 1; q <= count; ++q) set.push_back(next(random));
        return set;
    }

    int level = 0;
    std::vector<Problem> earlier;
};

// ---- Properties of every level over many seeds -------------------------

struct LevelRules {
    int level;
    // The A bounds are in whole units of 10^-k after scaling. k is the decimals of every problem
    // at the level.
    int aLow, aHigh, bLow, bHigh, decimals;
    // An extra filter on the scaled A, on B and on the problem number q; only level 4 looks at q.
    std::function<bool(int a, int b, int q)> allowed;
    int setSize; // the longest set whose answers can all differ
};

// With one decimal, a product that is a multiple of 10 gives a whole answer: 5 X 2 = 10 is 1.0.
bool wholeProduct(int a, int b) { return a * b % 10 == 0; }

// Level 3 keeps products of 9 or less, and these give only the 8 answers 0.2 to 0.9, hence its set
// size of 8. Levels 9 and 10 refuse an A ending in 0, which the text would show with fewer places.
const LevelRules kLevelRules[] = {
    {1, 1, 9, 2, 9, 1, [](int a, int b, int) { return a * b >= 10 && !wholeProduct(a, b); }, 10},
    {2, 11, 99, 2, 9, 1, [](int a, int b, int) { return !wholeProduct(a, b); }, 10},
    {3, 1, 9, 2, 9, 1, [](int a, int b, int) { return a * b <= 9; }, 8},
    {4, 1, 9, 2, 9, 1,
     [](int a, int b, int q) {
         // A product below 10 (an answer below 1) never passes. Problems 2, 4 and 6 need a
         // fraction, the rest up to 10 need a whole answer, and from 11 on any answer of at least
         // 1 passes.
         if (a * b < 10) return false;
         if (q == 2 || q == 4 || q == 6) return !wholeProduct(a, b);
         if (q <= 10) return wholeProduct(a, b);
         return true;
     },
     10},
    {5, 100, 998, 2, 9, 1, [](int a, int b, int) { return !wholeProduct(a, b); }, 10},
    {6, 11, 99, 11, 98, 1, [](int, int, int) { return true; }, 10},
    {7, 101, 999, 11, 98, 1, [](int, int, int) { return true; }, 10},
    {8, 101, 999, 101, 999, 1, [](int, int, int) { return true; }, 10},
    {9, 1, 999, 2, 9, 2, [](int a, int, int) { return a % 10 != 0; }, 10},
    {10, 1, 9999, 2, 9, 3, [](int a, int b, int) { return a * b >= 10 && a % 10 != 0; }, 10},
};

class GeneratorLevelTest : public GeneratorTest, public ::testing::WithParamInterface<LevelRules> {};

TEST_P(GeneratorLevelTest, EverySetKeepsTheLevelsRules) {
    const LevelRules &rules = GetParam();
    // Each set is as long as the level can keep its answers, or its factor pairs at level 4, all
    // distinct.
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        const auto set = runSet(rules.level, rules.setSize, seed);
        std::set<float> answers;
        std::set<std::pair<int, int>> pairs;
        for (int q = 1; q <= rules.setSize; ++q) {
            const Drawn &p = set[static_cast<std::size_t>(q - 1)];
            SCOPED_TRACE("level " + std::to_string(rules.level) + " seed " + std::to_string(seed) + " q " +
                         std::to_string(q) + ": " + p.text);
            // The text carries at most k places; scale A back to whole numbers.
            ASSERT_LE(p.decimals, rules.decimals);
            // For example the level 6 text 2 X 34 = has 0 decimals, so p.a = 2 becomes 20 tenths.
            const int a = p.a * static_cast<int>(std::pow(10, rules.decimals - p.decimals));
            EXPECT_GE(a, rules.aLow);
            EXPECT_LE(a, rules.aHigh);
            EXPECT_GE(p.b, rules.bLow);
            EXPECT_LE(p.b, rules.bHigh);
            EXPECT_TRUE(rules.allowed(a, p.b, q));
            // The answer must be the float nearest to A times B over 10^k, and equal to what
            // ProblemAnswer::of gives for the same factors.
            EXPECT_TRUE(isNearestFloat(p.answer, static_cast<long long>(a) * p.b, rules.decimals)) << p.answer;
            EXPECT_EQ(p.answer, rules::ProblemAnswer::of(a, rules.decimals, p.b));
            EXPECT_EQ(p.problem.firstFactor(), a);
            EXPECT_EQ(p.problem.decimals(), rules.decimals);
            EXPECT_EQ(p.problem.secondFactor(), p.b);
            EXPECT_TRUE(p.problem.attempts().empty());
            EXPECT_EQ(p.problem.result(), rules::ProblemResult::Open);
            // Level 4 can repeat an answer (1.0 from both 0.2 X 5 and 0.5 X 2), so uniqueness
            // there is on the factor pair.
            if (rules.level == 4)
                EXPECT_TRUE(pairs.insert({a, p.b}).second) << "factor pair repeated";
            else
                EXPECT_TRUE(answers.insert(p.answer).second) << "answer repeated";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratorLevelTest, ::testing::ValuesIn(kLevelRules),
                         [](const auto &info) { return "Level" + std::to_string(info.param.level); });

// ---- Exact draws: the ends of the ranges, A before B, redraws -----------

struct ScriptedCase {
    int level;
    int q;
    std::vector<double> values;
    const char *text;
};

class GeneratorScriptTest : public GeneratorTest, public ::testing::WithParamInterface<ScriptedCase> {};

TEST_P(GeneratorScriptTest, DrawsExactlyThisProblem) {
    const ScriptedCase &c = GetParam();
    ScriptedRandom random(c.values);
    startLevel(c.level);
    // The q - 1 placeholders make this draw problem q, and their answers block nothing.
    skipTo(c.q);
    EXPECT_EQ(next(random).text, c.text);
}

double lo() { return 0.0; }
double hi() { return kHighest; }
// Gives the draw that picks value from count values starting at low. For example at(5, 2, 8) picks
// B = 5 from 2 to 9.
double at(int value, int low, int count) { return ScriptedRandom::drawing(value, low, count); }

const ScriptedCase kScriptedCases[] = {
    {1, 1, {hi(), hi()}, "0.9 X 9 ="},
    {1, 1, {hi(), lo()}, "0.9 X 2 ="},                                         // A is drawn before B
    {1, 1, {at(5, 1, 9), at(2, 2, 8), at(2, 1, 9), at(6, 2, 8)}, "0.2 X 6 ="}, // 0.5 X 2 is whole
    {1, 1, {lo(), hi(), at(3, 1, 9), at(4, 2, 8)}, "0.3 X 4 ="},               // 0.1 X 9 is below 1
    {2, 1, {lo(), lo()}, "1.1 X 2 ="},
    {2, 1, {hi(), hi()}, "9.9 X 9 ="},
    {2, 1, {at(20, 11, 89), at(3, 2, 8), at(36, 11, 89), at(7, 2, 8)}, "3.6 X 7 ="},
    {3, 1, {lo(), lo()}, "0.1 X 2 ="},
    {3, 1, {at(2, 1, 9), at(5, 2, 8), at(2, 1, 9), at(4, 2, 8)}, "0.2 X 4 ="},
    {4, 1, {at(8, 1, 9), at(5, 2, 8)}, "0.8 X 5 ="},
    {4, 1, {at(3, 1, 9), at(4, 2, 8), at(8, 1, 9), at(5, 2, 8)}, "0.8 X 5 ="}, // q 1 wants a whole product
    {4, 2, {at(8, 1, 9), at(5, 2, 8), at(3, 1, 9), at(4, 2, 8)}, "0.3 X 4 ="}, // q 2 wants one that is not
    {4, 11, {hi(), hi()}, "0.9 X 9 ="},                                        // later: only at least 1
    {4, 11, {lo(), hi(), hi(), hi()}, "0.9 X 9 ="},
    {5, 1, {hi(), hi()}, "99.8 X 9 ="},
    {5, 1, {lo(), lo(), hi(), lo()}, "99.8 X 2 ="}, // 10 X 2 is whole
    {5, 1, {at(176, 100, 899), at(8, 2, 8)}, "17.6 X 8 ="},
    {6, 1, {lo(), lo()}, "1.1 X 11 ="},
    {6, 1, {hi(), hi()}, "9.9 X 98 ="},
    {6, 1, {at(20, 11, 89), at(34, 11, 88)}, "2 X 34 ="},
    {7, 1, {lo(), lo()}, "10.1 X 11 ="},
    {7, 1, {hi(), hi()}, "99.9 X 98 ="},
    {7, 1, {at(120, 101, 899), at(31, 11, 88)}, "12 X 31 ="},
    {8, 1, {lo(), lo()}, "10.1 X 101 ="},
    {8, 1, {hi(), hi()}, "99.9 X 999 ="},
    {9, 1, {lo(), lo()}, "0.01 X 2 ="},
    {9, 1, {hi(), hi()}, "9.99 X 9 ="},
    {9, 1, {at(30, 1, 999), at(5, 2, 8), at(136, 1, 999), at(7, 2, 8)}, "1.36 X 7 ="},
    {9, 1, {at(5, 1, 999), at(3, 2, 8)}, "0.05 X 3 ="},
    {10, 1, {hi(), hi()}, "9.999 X 9 ="},
    {10, 1, {lo(), hi(), at(2, 1, 9999), at(5, 2, 8)}, "0.002 X 5 ="}, // 0.001 X 9 is below 0.01
    {10, 1, {at(250, 1, 9999), at(3, 2, 8), at(25, 1, 9999), at(3, 2, 8)}, "0.025 X 3 ="},
};

INSTANTIATE_TEST_SUITE_P(Draws, GeneratorScriptTest, ::testing::ValuesIn(kScriptedCases));

// ---- The no-repeat test ---------------------------------------------------

TEST_F(GeneratorTest, SkipsEveryProblemWithARecentAnswerEvenWithOtherFactors) {
    // 0.2 X 6, then 0.4 X 3 and 0.3 X 4 (both 1.2) are drawn again.
    ScriptedRandom random(
        {at(2, 1, 9), at(6, 2, 8), at(4, 1, 9), at(3, 2, 8), at(3, 1, 9), at(4, 2, 8), at(7, 1, 9), at(4, 2, 8)});
    startLevel(1);
    EXPECT_EQ(next(random).text, "0.2 X 6 =");
    // 0.7 X 4 = 2.8 is the first later draw whose answer differs from 1.2.
    EXPECT_EQ(next(random).text, "0.7 X 4 =");
}

TEST_F(GeneratorTest, Level4ComparesFactorPairsNotAnswers) {
    // Questions 1 and 3 want whole products: 0.5 X 2 shares 0.2 X 5's answer
    // and is allowed; 0.2 X 5 itself is not.
    ScriptedRandom random(
        {at(2, 1, 9), at(5, 2, 8), at(3, 1, 9), at(4, 2, 8), at(2, 1, 9), at(5, 2, 8), at(5, 1, 9), at(2, 2, 8)});
    startLevel(4);
    EXPECT_EQ(next(random).text, "0.2 X 5 =");
    EXPECT_EQ(next(random).text, "0.3 X 4 =");
    // The answer 1.0 repeats problem 1's, but the pair differs, and the product 10 is whole as
    // question 3 requires.
    EXPECT_EQ(next(random).text, "0.5 X 2 =");
}

TEST_F(GeneratorTest, ComparesOnlyWithTheLast27Problems) {
    // Problem 29 may repeat the answer of problem 1 (2 X 60) but not that of
    // problem 2 (8 X 20).
    startLevel(6);
    skipTo(29);
    // Answers above 1000 lie beyond any level 6 product (at most 9.9 X 98 = 970.2), so these
    // entries never block a draw.
    for (int i = 1; i <= 28; ++i)
        earlier[static_cast<std::size_t>(i - 1)] = Problem(0, 0, 0, static_cast<float>(1000 + i), "");
    earlier[0] = Problem(20, 1, 60, rules::ProblemAnswer::of(20, 1, 60), "2 X 60 =");
    earlier[1] = Problem(80, 1, 20, rules::ProblemAnswer::of(80, 1, 20), "8 X 20 =");
    // 8 X 20 (answer 160) comes first and is refused, since problem 2 is 27 back from problem 29.
    // 2 X 60 matches only problem 1, 28 back, and is taken.
    ScriptedRandom random({at(80, 11, 89), at(20, 11, 88), at(20, 11, 89), at(60, 11, 88)});
    EXPECT_EQ(next(random).text, "2 X 60 =");
}

// ---- Sets that exhaust the answers still end ------------------------------

TEST_F(GeneratorTest, Level3SetOfTenEndsAndRepeatsTheAnswersUsedLongestAgo) {
    // After level 3's 8 answers, problem 9 reuses problem 1's answer and problem 10 reuses problem
    // 2's.
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        const auto set = runSet(3, 10, seed);
        std::set<float> firstEight;
        for (int i = 0; i < 8; ++i) firstEight.insert(set[static_cast<std::size_t>(i)].answer);
        EXPECT_EQ(firstEight.size(), 8u) << "seed " << seed;
        EXPECT_EQ(set[8].answer, set[0].answer) << "seed " << seed;
        EXPECT_EQ(set[9].answer, set[1].answer) << "seed " << seed;
    }
}

TEST_F(GeneratorTest, Level1SetProlongedTo40Ends) {
    for (std::uint32_t seed = 0; seed < 10; ++seed) {
        const auto set = runSet(1, 40, seed);
        // Any 23 problems in a row have all different answers; after that the
        // answer used longest ago comes back.
        for (std::size_t start = 0; start + 23 <= set.size(); ++start) {
            std::set<float> answers;
            for (std::size_t i = start; i < start + 23; ++i) answers.insert(set[i].answer);
            EXPECT_EQ(answers.size(), 23u) << "seed " << seed << " from " << start;
        }
        // From problem 24 on, each answer equals the one 23 problems earlier, so the answers cycle
        // with period 23.
        for (std::size_t i = 23; i < set.size(); ++i) EXPECT_EQ(set[i].answer, set[i - 23].answer);
    }
}

TEST_F(GeneratorTest, EveryLevelReachesProblem99) {
    for (int level = 1; level <= 10; ++level) {
        const auto set = runSet(level, rules::SetRules::kLastProblem, 7);
        EXPECT_EQ(set.size(), 99u);
    }
}

// ---- Out of range -----------------------------------------------------------

TEST_F(GeneratorTest, RefusesProblemNumbersAndLevelsOutOfRange) {
    SeededRandom random;
    startLevel(5);
    // Problem 100 is refused. startLevel then clears the list, so levels 0 and 11 are refused
    // already at problem 1.
    skipTo(rules::SetRules::kLastProblem + 1);
    EXPECT_THROW(next(random), std::out_of_range);
    for (const int level : {0, 11}) {
        startLevel(level);
        EXPECT_THROW(next(random), std::out_of_range) << level;
    }
}

// ---- Answers -----------------------------------------------------------------

TEST(ProblemAnswer, IsTheNearestSinglePrecisionValue) {
    EXPECT_EQ(rules::ProblemAnswer::of(25, 3, 3), 0.075f);
    EXPECT_EQ(rules::ProblemAnswer::of(2, 1, 6), 1.2f);
    // 998001 tenths: 99800.1f is the nearest float, though not exact.
    EXPECT_EQ(rules::ProblemAnswer::of(999, 1, 999), 99800.1f);
    // Every product any level can make, against a long double reference.
    const long long largest[] = {0, 999 * 999, 999 * 9, 9999 * 9};
    for (int decimals = 1; decimals <= 3; ++decimals)
        for (long long product = 1; product <= largest[decimals]; ++product)
            ASSERT_TRUE(
                isNearestFloat(rules::ProblemAnswer::of(static_cast<int>(product), decimals, 1), product, decimals))
                << product << " / 10^" << decimals;
}

// ---- The random source ---------------------------------------------------------

TEST(SeededRandomSource, StaysInTheHalfOpenUnitIntervalAndRepeatsPerSeed) {
    SeededRandom random(5959);
    double sum = 0;
    const int count = 1'000'000;
    for (int i = 0; i < count; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        sum += r;
    }
    EXPECT_NEAR(sum / count, 0.5, 0.005);
    SeededRandom a(3456), b(3456), c(3457);
    // Reseeding an existing source restarts it on the same sequence as a new source with that
    // seed.
    random.seed(3456);
    const double first = a.next();
    EXPECT_EQ(b.next(), first);
    EXPECT_EQ(random.next(), first);
    EXPECT_NE(c.next(), first);
}

} // namespace
} // namespace mirutana::drill
