#include "rules/AnswerJudge.h"

#include "rules/ProblemAnswer.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace mirutana::rules {
namespace {

struct JudgeCase {
    const char *text;
    float stored;
    bool right;
    friend std::ostream &operator<<(std::ostream &out, const JudgeCase &c) {
        return out << "'" << c.text << "' for " << c.stored;
    }
};

class Judging : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(Judging, AgainstTheStoredAnswer) {
    EXPECT_EQ(AnswerJudge::isRight(GetParam().text, GetParam().stored), GetParam().right);
}

// Stored answers are made as the generator makes them: (A x B) / 10^k,
// rounded once to single precision.
const float k1_2 = ProblemAnswer::of(4, 1, 3);     // 0.4 X 3
const float k0_5 = ProblemAnswer::of(1, 1, 5);     // 0.1 X 5
const float k12 = ProblemAnswer::of(20, 1, 6);     // 2 X 6 on level 6
const float k0_075 = ProblemAnswer::of(25, 3, 3);  // 0.025 X 3
const float k25_2 = ProblemAnswer::of(36, 1, 7);   // 3.6 X 7
const float kBig = ProblemAnswer::of(999, 1, 999); // 99.9 X 999
const float k9_52 = ProblemAnswer::of(136, 2, 7);  // 1.36 X 7

INSTANTIATE_TEST_SUITE_P(
    Answers, Judging,
    ::testing::Values(
        // The examples of a stored 1.2.
        JudgeCase{"1.2", k1_2, true}, JudgeCase{"01.2", k1_2, true}, JudgeCase{"1.2.", k1_2, true},
        JudgeCase{"1.20", k1_2, false}, JudgeCase{"1.2.0", k1_2, false}, JudgeCase{"12", k1_2, false},
        JudgeCase{"1 . 2", k1_2, true}, JudgeCase{" 1.2", k1_2, true}, JudgeCase{"1.2 ", k1_2, true},
        JudgeCase{"1.2x", k1_2, true},                                   // the reading stops at the letter
        JudgeCase{"1.2E5", k1_2, true}, JudgeCase{"12E-1", k1_2, false}, // no exponents
        JudgeCase{"-1.2", k1_2, false}, JudgeCase{"+1.2", k1_2, true}, JudgeCase{"1.1999999", k1_2, false},
        JudgeCase{"1.2000001", k1_2, true}, // the same single-precision number
        // A stored 0.5: a leading point is excluded, blanks before it are not.
        JudgeCase{"0.5", k0_5, true}, JudgeCase{".5", k0_5, false}, JudgeCase{" .5", k0_5, true},
        JudgeCase{"0.50", k0_5, false}, JudgeCase{"00.5", k0_5, true},
        // A whole answer: a point is fine, a zero after it is not.
        JudgeCase{"12", k12, true}, JudgeCase{"12.", k12, true}, JudgeCase{"12.0", k12, false},
        JudgeCase{"012", k12, true}, JudgeCase{"120", k12, false}, JudgeCase{"12..", k12, true},
        // Answers that no decimal float holds exactly.
        JudgeCase{"0.075", k0_075, true}, JudgeCase{"0.0750", k0_075, false}, JudgeCase{"0.0749", k0_075, false},
        JudgeCase{"25.2", k25_2, true}, JudgeCase{"9.52", k9_52, true}, JudgeCase{"99800.1", kBig, true},
        JudgeCase{"99800.10", kBig, false}, JudgeCase{"99800", kBig, false},
        // Nothing typed that reads as a number.
        JudgeCase{"abc", k1_2, false}, JudgeCase{".", k0_5, false}, JudgeCase{"..", k0_5, false}));

TEST(AnswerJudge, ValuesBeyondSinglePrecisionAreWrong) {
    const float largest = std::numeric_limits<float>::max();
    EXPECT_TRUE(AnswerJudge::matches(static_cast<double>(largest), largest));
    EXPECT_FALSE(AnswerJudge::matches(1e39, largest));
    EXPECT_FALSE(AnswerJudge::matches(-1e39, -largest));
    EXPECT_FALSE(AnswerJudge::isRight(std::string(60, '9'), largest));
    EXPECT_FALSE(AnswerJudge::matches(std::numeric_limits<double>::infinity(), largest));
}

TEST(AnswerJudge, ExclusionLooksAtTheRawText) {
    EXPECT_TRUE(AnswerJudge::isExcluded(".5"));
    EXPECT_TRUE(AnswerJudge::isExcluded("1.0"));
    EXPECT_TRUE(AnswerJudge::isExcluded("1.2.0"));
    EXPECT_FALSE(AnswerJudge::isExcluded(" .5"));
    EXPECT_FALSE(AnswerJudge::isExcluded("10"));
    EXPECT_FALSE(AnswerJudge::isExcluded("1.0 ")); // the blank comes last
    EXPECT_FALSE(AnswerJudge::isExcluded(""));
}

} // namespace
} // namespace mirutana::rules
