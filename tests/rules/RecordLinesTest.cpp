/*
 * Tests RecordLines, which writes the line kinds that RecordLineReader reads. The header puts the
 * name between quotes unchanged. The level start pads the level to two digits. The menu return
 * line takes no level and always writes レベル01. The answer line joins the problem, the answer, ○ or
 * × and the two counts.
 */
#include "rules/RecordLines.h"

#include <gtest/gtest.h>

namespace mirutana::rules {
namespace {

TEST(RecordLines, HaveTheirFixedForms) {
    EXPECT_EQ(RecordLines::HeaderLine("さくら"), "ミルタナ 'さくら'");
    EXPECT_EQ(RecordLines::HeaderLine("  "), "ミルタナ '  '");
    EXPECT_EQ(RecordLines::HeaderLine("o'neil,a"), "ミルタナ 'o'neil,a'"); // nothing is quoted
    EXPECT_EQ(RecordLines::LevelStartLine(1, "09:05:40"), "レベル01,'スタート','09:05:40'");
    EXPECT_EQ(RecordLines::LevelStartLine(5, "23:00:00"), "レベル05,'スタート','23:00:00'");
    EXPECT_EQ(RecordLines::LevelStartLine(10, "00:00:01"), "レベル10,'スタート','00:00:01'");
    EXPECT_EQ(RecordLines::MenuReturnLine("09:06:33"), "レベル01,'メニューへもどる','09:06:33'");
}

struct AnswerCase {
    const char *problem;
    const char *answer;
    bool right;
    // long, so that negative counts can be passed in.
    long total, taken;
    const char *line;
};

class AnswerLineTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerLineTest, JoinsTheFieldsWithoutSigns) {
    const AnswerCase &c = GetParam();
    EXPECT_EQ(RecordLines::AnswerLine(c.problem, c.answer, c.right, c.total, c.taken), c.line);
}

// Negative counts lose their sign: -86390 and -5 are written as 86390 and 5. The answer is written
// as typed, so "1.50" appears marked ○ because right is true, and "3." appears as it was entered.
INSTANTIATE_TEST_SUITE_P(
    Lines, AnswerLineTest,
    ::testing::Values(AnswerCase{"0.4 X 3 = ", "1.2", true, 8, 8, "'0.4 X 3 = ','1.2',○,8,8'"},
                      AnswerCase{"0.9 X 6 = ", "5.6", false, 33, 14, "'0.9 X 6 = ','5.6',×,33,14'"},
                      AnswerCase{"0.9 X 6 = ", "3.", false, 0, 0, "'0.9 X 6 = ','3.',×,0,0'"},
                      AnswerCase{"0.5 X 3 = ", "1.50", true, -86390, -5, "'0.5 X 3 = ','1.50',○,86390,5'"},
                      AnswerCase{"12.3 X 31 = ", "381.3", true, 86399, 86399,
                                 "'12.3 X 31 = ','381.3',○,86399,86399'"}));

} // namespace
} // namespace mirutana::rules
