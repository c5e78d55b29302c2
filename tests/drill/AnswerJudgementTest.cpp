/*
 * Tests AnswerJudgement::of, which judges a typed answer against a Problem and builds the line the
 * record files receive. Also tests RecordableAnswer::of, which writes 〓 in place of each character
 * Windows-31J cannot hold. Every result is checked with Windows31J::canEncode, so no produced line
 * falls outside that encoding.
 */
#include "drill/AnswerJudgement.h"
#include "drill/ProblemGenerator.h"
#include "rules/ProblemAnswer.h"
#include "rules/RecordableAnswer.h"
#include "rules/Windows31J.h"

#include <gtest/gtest.h>

namespace mirutana::drill {
namespace {

// Builds a Problem from factor a with the given number of decimals, factor b and the shown text;
// its answer comes from ProblemAnswer::of.
Problem problem(int a, int decimals, int b, const char *text) {
    return Problem(a, decimals, b, rules::ProblemAnswer::of(a, decimals, b), text);
}

// The judgement of one answer: its verdict and the line the record files
// receive, with the answer as typed (in a form Windows-31J holds).
TEST(AnswerJudgementTest, VerdictAndRecordLine) {
    const Problem twelveTenths = problem(2, 1, 6, "0.2 X 6 ="); // 1.2
    const Problem half = problem(1, 1, 5, "0.1 X 5 =");         // 0.5
    const Problem twelve = problem(20, 1, 6, "2 X 6 =");        // 12
    // Each case gives the problem, the typed text, two times that appear in the line in the order
    // total then taken, and the expected verdict and line.
    const struct {
        const Problem &problem;
        const char *typed;
        long total, taken;
        Verdict verdict;
        const char *line;
    } cases[] = {
        {twelveTenths, "1.2", 8, 8, Verdict::Right, "'0.2 X 6 = ','1.2',○,8,8'"},
        {twelveTenths, "01.2", 40, 21, Verdict::Right, "'0.2 X 6 = ','01.2',○,40,21'"},
        {twelveTenths, "1.2.", 41, 22, Verdict::Right, "'0.2 X 6 = ','1.2.',○,41,22'"},
        {twelveTenths, "1.20", 33, 14, Verdict::Wrong, "'0.2 X 6 = ','1.20',×,33,14'"},
        {twelveTenths, "12", 5, 5, Verdict::Wrong, "'0.2 X 6 = ','12',×,5,5'"},
        {half, "0.5", 1, 1, Verdict::Right, "'0.1 X 5 = ','0.5',○,1,1'"},
        {half, ".5", 1, 1, Verdict::Wrong, "'0.1 X 5 = ','.5',×,1,1'"},
        {half, " .5", 1, 1, Verdict::Right, "'0.1 X 5 = ',' .5',○,1,1'"},
        {twelve, "12.", 0, 0, Verdict::Right, "'2 X 6 = ','12.',○,0,0'"},
        {twelve, "12.0", 0, 0, Verdict::Wrong, "'2 X 6 = ','12.0',×,0,0'"},
        // Typed at the keyboard: apostrophes and commas are not escaped.
        {twelve, "1,2'x", 3, 3, Verdict::Wrong, "'2 X 6 = ','1,2'x',×,3,3'"},
        // Judged as typed, written with 〓 for what Windows-31J lacks.
        {twelveTenths, "1.2é", 9, 9, Verdict::Right, "'0.2 X 6 = ','1.2〓',○,9,9'"},
        {twelveTenths, "1😀", 9, 9, Verdict::Wrong, "'0.2 X 6 = ','1〓',×,9,9'"},
        {twelveTenths, "1.2\n", 9, 9, Verdict::Right, "'0.2 X 6 = ','1.2〓',○,9,9'"},
    };
    // The verdict is not a plain text match: "01.2", "1.2.", " .5" and "12." are right, while
    // "1.20", ".5" and "12.0" are wrong. The line wraps the problem text plus a space and the
    // typed answer in quotes, then adds ○ or ×, total, taken and a closing quote.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const AnswerJudgement j = AnswerJudgement::of(c.problem, c.typed, c.total, c.taken);
        EXPECT_EQ(j.verdict, c.verdict);
        // The typed text is kept exactly as given even when the record line replaces some of its
        // characters.
        EXPECT_EQ(j.typed, c.typed);
        EXPECT_EQ(j.recordLine, c.line);
        EXPECT_TRUE(rules::Windows31J::canEncode(j.recordLine));
    }
}

// Full-width digits, half-width kana and kanji are kept. Each of CR, LF, an emoji and a byte that
// is not UTF-8 becomes one 〓, and an empty text stays empty.
TEST(RecordableAnswerTest, KeepsWhatTheRecordsHoldAndMarksTheRest) {
    const struct {
        const char *typed, *recorded;
    } cases[] = {
        {"1.25", "1.25"},
        {"１.２ ｱ漢字", "１.２ ｱ漢字"},
        {"1é2", "1〓2"},
        {"😀😀", "〓〓"},
        {"a\r\nb", "a〓〓b"},
        {"\xFF"
         "1",
         "〓1"}, // a byte that is no UTF-8
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(rules::RecordableAnswer::of(c.typed), c.recorded);
        EXPECT_TRUE(rules::Windows31J::canEncode(rules::RecordableAnswer::of(c.typed)));
    }
}

} // namespace
} // namespace mirutana::drill
