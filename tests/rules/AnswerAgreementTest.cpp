// The drill and the teacher's summary must read every answer alike: the
// drill judges what was typed and writes its record line; the summary reads
// that line back and files the answer. Every answer of the fuzz corpus and
// of the typed-answer tests goes through both paths for problems of several
// levels.
#include "drill/AnswerJudgement.h"
#include "figures/NumberedLine.h"
#include "rules/AnswerReader.h"
#include "rules/MistakeClassifier.h"
#include "rules/ProblemAnswer.h"
#include "rules/ProblemText.h"
#include "rules/RecordLineReader.h"
#include "rules/RecordableAnswer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mirutana::rules {
namespace {

// The answers of the typed-answer tests (AnswerReaderTest, AnswerJudgeTest,
// AnswerJudgementTest, MistakeClassifierTest), and a few more the summary
// once filed apart from the drill.
const char *const kTypedAnswers[] = {"1.2",
                                     "5.",
                                     "1..2",
                                     "1.2.5",
                                     "01.5",
                                     " .5",
                                     ".5",
                                     "1 . 2",
                                     "\t1\n2 .\t5",
                                     "  25.2  ",
                                     "1\r2",
                                     "-2.5",
                                     "- 3",
                                     "+7",
                                     "+-7",
                                     "--7",
                                     "7-1",
                                     ".-5",
                                     "",
                                     ".",
                                     "-",
                                     "abc",
                                     "1a2",
                                     "1E2",
                                     "1e-2",
                                     "&H10",
                                     "0x10",
                                     "１.２",
                                     "3,5",
                                     "000000000000000000000000000012.5",
                                     "0.075",
                                     "123456789012345678901234567890",
                                     "01.2",
                                     "1.2.",
                                     "1.20",
                                     "1.2.0",
                                     "12",
                                     " 1.2",
                                     "1.2 ",
                                     "1.2x",
                                     "1.2E5",
                                     "12E-1",
                                     "-1.2",
                                     "+1.2",
                                     "1.1999999",
                                     "1.2000001",
                                     "0.5",
                                     "0.50",
                                     "00.5",
                                     "12.",
                                     "12.0",
                                     "012",
                                     "120",
                                     "12..",
                                     "0.0750",
                                     "0.0749",
                                     "25.2",
                                     "9.52",
                                     "99800.1",
                                     "99800.10",
                                     "99800",
                                     "..",
                                     "1,2'x",
                                     "1.2é",
                                     "1😀",
                                     "1.2\n",
                                     "1.25",
                                     "１.２ ｱ漢字",
                                     "1é2",
                                     "😀😀",
                                     "a\r\nb",
                                     ("\xFF"
                                      "1"),
                                     "0.12",
                                     ".12",
                                     "0.012",
                                     "1.3",
                                     "21",
                                     "0.75",
                                     "7.5",
                                     "75",
                                     "0.2",
                                     "2.0",
                                     "20",
                                     "37.2",
                                     "271628",
                                     "2716.28",
                                     "27162",
                                     "+1.20",
                                     "+12",
                                     " 1 2",
                                     "12abc",
                                     "-12",
                                     "1.20 ",
                                     "+0.075",
                                     "+75",
                                     "\t12",
                                     "0012",
                                     "1.2.0.0"};

// Builds the answer list: the typed answers above first, then each file in the corpus folder as
// one whole answer. The test's size check fails when the folder adds no entries.
std::vector<std::string> answers() {
    std::vector<std::string> all(std::begin(kTypedAnswers), std::end(kTypedAnswers));
    for (const auto &entry : std::filesystem::directory_iterator(MIRUTANA_ANSWER_CORPUS)) {
        // Binary mode keeps every byte as it stands, with no line-ending translation, so corpus
        // files with "\r\n" or stray bytes reach both paths unchanged.
        std::ifstream in(entry.path(), std::ios::binary);
        // Reads the whole file into one string, zeros and line breaks included; a file ending in a
        // newline keeps that newline as part of its answer.
        all.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return all;
}

// Builds a drill problem from factor a with the given number of decimals and multiplier b. Its
// answer and text come from the rules code, so the drill and the summary start from the same
// expected value; problem(4, 1, 3) is 0.4 X 3 with answer 1.2.
drill::Problem problem(int a, int decimals, int b) {
    return drill::Problem(a, decimals, b, ProblemAnswer::of(a, decimals, b), ProblemText::problem(a, decimals, b));
}

// 0.4 X 3 = 1.2, 0.1 X 5 = 0.5, 2 X 6 = 12, 0.025 X 3 = 0.075, 3.6 X 7 = 25.2,
// 99.9 X 999 = 99800.1, 1.36 X 7 = 9.52, 0.25 X 5 = 1.25, 12 X 31 = 372.
const drill::Problem kProblems[] = {problem(4, 1, 3),   problem(1, 1, 5),  problem(20, 1, 6),
                                    problem(25, 3, 3),  problem(36, 1, 7), problem(999, 1, 999),
                                    problem(136, 2, 7), problem(25, 2, 5), problem(12, 0, 31)};

// Equal values, or both NaN, count as the same: NaN never equals itself, so two answers that both
// read to NaN would otherwise fail the comparison.
bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Crosses the nine problems with every typed and corpus answer, so each answer is judged against
// answers with one, two, three or no decimals and against small and large results.
TEST(AnswerAgreement, TheSummaryReadsEveryAnswerAsTheDrillJudgedIt) {
    const std::vector<std::string> typedAnswers = answers();
    ASSERT_GT(typedAnswers.size(), std::size(kTypedAnswers)) << "the fuzz corpus was not found";
    int compared = 0;
    for (const drill::Problem &p : kProblems) {
        for (const std::string &typed : typedAnswers) {
            SCOPED_TRACE(::testing::Message() << p.text() << " '" << typed << "'");
            // The drill's path.
            const drill::AnswerJudgement judgement = drill::AnswerJudgement::of(p, typed, 30, 7);
            const bool right = judgement.verdict == drill::Verdict::Right;
            // The summary's path, from the line the record holds.
            const RecordLine line = RecordLineReader::read(judgement.recordLine);
            // A fatal check: the fields read below only describe an answer line, so the test stops
            // at the first line that reads as some other kind.
            ASSERT_EQ(line.kind, RecordLineKind::Answer);
            // Files the line as the summary's first numbered line, yielding its right flag and
            // mistake kind.
            const auto filed = figures::NumberedLine::of(1, judgement.recordLine, line).answer;

            EXPECT_EQ(line.problem(), p.text());
            // The factor and multiplier read back from the line must give the problem's own
            // answer, so the summary checks against the same value the drill used.
            EXPECT_EQ(ProblemAnswer::of(line.factor, line.multiplier), p.answer());
            EXPECT_EQ(filed.right, right);
            // The recorded text must be exactly what RecordableAnswer makes of the typed text,
            // whatever that text holds.
            EXPECT_EQ(line.answer, RecordableAnswer::of(typed));
            // A record file holds Windows-31J and one line per answer: a line
            // break or a character it lacks is written as "〓", and the
            // summary reads what the record holds. Every other answer is
            // read to the same value and filed under the same kind.
            if (line.answer != typed) continue;
            // The text read back from the record and the typed text must give the same number.
            EXPECT_TRUE(sameValue(AnswerReader::read(line.answer), AnswerReader::read(typed)));
            // The mistake kind is compared only for wrong answers: the summary must file it
            // exactly as the classifier files the typed text against the problem's answer.
            if (!right) {
                EXPECT_EQ(filed.mistake, MistakeClassifier::classify(typed, p.answer()));
            }
            // Counts the answers that reached the full comparison.
            ++compared;
        }
    }
    // Guards against the skip above passing every answer without a single comparison.
    EXPECT_GT(compared, 0);
}

// The two answers the summary used to file under その他 for 0.4 X 3.
TEST(AnswerAgreement, ASignDoesNotHideTheKind) {
    // 0.4 X 3 has answer 1.2, so "+1.20" and "+12" are both wrong answers carrying a leading sign.
    const drill::Problem p = problem(4, 1, 3);
    // Each pair holds a typed answer and the kind it must be filed under: "+1.20" differs from 1.2
    // only in form, and "+12" has its decimal point in the wrong place.
    for (const auto &[typed, kind] : {std::pair{"+1.20", MistakeKind::Form}, {"+12", MistakeKind::DecimalPoint}}) {
        const drill::AnswerJudgement judgement = drill::AnswerJudgement::of(p, typed, 0, 0);
        // Ends the test if either answer is judged right, since the checks below are meant for
        // wrong answers.
        ASSERT_EQ(judgement.verdict, drill::Verdict::Wrong) << typed;
        // Reads the drill's line back and files it, the same way the first test does.
        const auto filed =
            figures::NumberedLine::of(1, judgement.recordLine, RecordLineReader::read(judgement.recordLine)).answer;
        EXPECT_EQ(filed.mistake, kind) << typed;
    }
}

} // namespace
} // namespace mirutana::rules
