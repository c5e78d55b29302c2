#include "rules/MistakeClassifier.h"

#include <gtest/gtest.h>

namespace mirutana::rules {
namespace {

struct MistakeCase {
    const char *factor;
    const char *multiplier;
    const char *answer;
    MistakeKind kind;
};

void PrintTo(const MistakeCase &c, std::ostream *os) { *os << c.factor << " X " << c.multiplier << " → " << c.answer; }

class MistakeTable : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(MistakeTable, SortsWrongAnswers) {
    const auto &c = GetParam();
    EXPECT_EQ(MistakeClassifier::classify(c.factor, c.multiplier, c.answer), c.kind);
}

using M = MistakeKind;

INSTANTIATE_TEST_SUITE_P(
    Answers, MistakeTable,
    ::testing::Values(
        // 0.4 X 3 = 1.2: the point in the wrong place, leading and trailing zeros aside.
        MistakeCase{"0.4", "3", "12", M::DecimalPoint}, MistakeCase{"0.4", "3", "0.12", M::DecimalPoint},
        MistakeCase{"0.4", "3", ".12", M::DecimalPoint}, MistakeCase{"0.4", "3", "120", M::DecimalPoint},
        MistakeCase{"0.4", "3", "12.", M::DecimalPoint}, MistakeCase{"0.4", "3", "0.012", M::DecimalPoint},
        MistakeCase{"0.4", "3", "1.3", M::Other}, MistakeCase{"0.4", "3", "21", M::Other},
        MistakeCase{"0.4", "3", "1.25", M::Other}, MistakeCase{"0.4", "3", "", M::Other},
        MistakeCase{"0.4", "3", ".", M::Other}, MistakeCase{"0.4", "3", "-12", M::Other},
        // As the drill reads them: a sign, blanks, a letter that ends the number.
        MistakeCase{"0.4", "3", "+1.20", M::Form}, MistakeCase{"0.4", "3", "+12", M::DecimalPoint},
        MistakeCase{"0.4", "3", " 1 2", M::DecimalPoint}, MistakeCase{"0.4", "3", "12abc", M::DecimalPoint},
        MistakeCase{"0.4", "3", "12E-1", M::DecimalPoint},
        // The right value in a form the drill refuses.
        MistakeCase{"0.4", "3", "1.20", M::Form}, MistakeCase{"0.4", "3", "1.2.0", M::Form},
        MistakeCase{"0.5", "1", ".5", M::Form},
        // 0.025 X 3 = 0.075: worked out exactly, not in binary.
        MistakeCase{"0.025", "3", "0.75", M::DecimalPoint}, MistakeCase{"0.025", "3", "7.5", M::DecimalPoint},
        MistakeCase{"0.025", "3", "75", M::DecimalPoint}, MistakeCase{"0.025", "3", "0.0750", M::Form},
        // Whole products: 0.5 X 4 = 2, 12 X 31 = 372.
        MistakeCase{"0.5", "4", "0.2", M::DecimalPoint}, MistakeCase{"0.5", "4", "2.0", M::Form},
        MistakeCase{"0.5", "4", "20", M::DecimalPoint}, MistakeCase{"12", "31", "37.2", M::DecimalPoint},
        MistakeCase{"43.6", "623", "271628", M::DecimalPoint}, MistakeCase{"43.6", "623", "2716.28", M::DecimalPoint},
        MistakeCase{"43.6", "623", "27162", M::Other},
        // No problem the drill can show: nothing to compare with.
        MistakeCase{"0.1234", "3", "0.3702", M::Other}, MistakeCase{"x", "3", "1", M::Other}));

TEST(MistakeClassifier, WorksOutTheRightAnswerInDecimal) {
    EXPECT_EQ(MistakeClassifier::rightAnswer("0.4", "3"), "1.2");
    EXPECT_EQ(MistakeClassifier::rightAnswer("0.025", "3"), "0.075");
    EXPECT_EQ(MistakeClassifier::rightAnswer("0.5", "4"), "2");
    EXPECT_EQ(MistakeClassifier::rightAnswer("43.6", "623"), "27162.8");
    EXPECT_EQ(MistakeClassifier::rightAnswer("9.999", "9"), "89.991");
}

} // namespace
} // namespace mirutana::rules
