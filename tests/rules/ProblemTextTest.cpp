/*
 * Tests ProblemText::problem, which shows a times b = as text with the first factor being a scaled
 * down by 10^decimals. The cases show trailing zeros and then the point being dropped (2000 with 3
 * decimals gives "2", and 10 with 2 gives "0.1"). They also show a zero placed before the point (5
 * with 2 gives "0.05") and decimals 0 leaving a unchanged.
 */
#include "rules/ProblemText.h"

#include <gtest/gtest.h>

namespace mirutana::rules {
namespace {

struct TextCase {
    // a and decimals make the first factor, for example 250 and 3 make 0.25; b is the multiplier,
    // written as a whole number.
    int a, decimals, b;
    const char *text;
};

class ProblemTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ProblemTextTest, WritesThePlainDecimalForm) {
    const TextCase &c = GetParam();
    EXPECT_EQ(ProblemText::problem(c.a, c.decimals, c.b), c.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, ProblemTextTest,
                         ::testing::Values(TextCase{2, 1, 6, "0.2 X 6 ="}, TextCase{36, 1, 7, "3.6 X 7 ="},
                                           TextCase{176, 1, 8, "17.6 X 8 ="}, TextCase{136, 2, 7, "1.36 X 7 ="},
                                           TextCase{5, 2, 7, "0.05 X 7 ="}, TextCase{25, 3, 3, "0.025 X 3 ="},
                                           TextCase{20, 1, 34, "2 X 34 ="}, TextCase{120, 1, 31, "12 X 31 ="},
                                           TextCase{250, 3, 4, "0.25 X 4 ="}, TextCase{2000, 3, 2, "2 X 2 ="},
                                           TextCase{9999, 3, 9, "9.999 X 9 ="}, TextCase{10, 2, 5, "0.1 X 5 ="},
                                           TextCase{999, 1, 999, "99.9 X 999 ="}, TextCase{7, 0, 3, "7 X 3 ="}));

} // namespace
} // namespace mirutana::rules
