/*
 * Tests how a band's check button judges and records answers. Each judged answer appends a line to
 * the band's record file and its copy, updates the band's marks and wrong count, and decides
 * whether the problem stays, the next one comes, or the set ends. The harness helpers sign a band
 * in, start a level, type and check answers, and read back the band's state, view and files, while
 * a fake clock sets the times written into each line. Later tests play whole sets to reach the end
 * and all-correct banners, the menu button's return line, and a return whose copy cannot be
 * written.
 */
#include "DrillHarness.h"

#include "drill/AnswerRecording.h"

namespace mirutana::testing {
namespace {

using AnswerRecordingTest = DrillHarness;
namespace fs = std::filesystem;

// Opening of the level-1 return-to-menu line up to the quote before its time; the time that
// follows changes from test to test, so tests match it with starts_with.
constexpr const char *kMenuLine = "レベル01,'メニューへもどる','";

// Builds the run of × marks expected in the 99-problem caption; a count of zero or less gives an
// empty string.
std::string repeat(const std::string &text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Band 1 signs in with a set of five, and the clock is set before the level starts so that every
// time in a line counts from 09:00:00. The first problem's record text is kept for building the
// expected lines.
class CheckInBand : public DrillHarness {
protected:
    void SetUp() override {
        ASSERT_TRUE(signIn(1, "a", 5));
        clock.set(9, 0, 0);
        startLevel(1, 2);
        problem = state(1).currentProblem().recordText();
    }
    std::vector<std::string> lines() { return recordLines(recordPath(1)); }
    std::string problem;
};

TEST_F(CheckInBand, EmptyBoxOnlyAsksForAnAnswer) {
    // An empty box must leave every trace untouched: no message other than the prompt, no attempt,
    // no new line, no mark and no beep.
    const auto before = lines();
    drill.check(n(1));
    EXPECT_EQ(view.messages, std::vector<std::string>{drill::AnswerRecording::kEmptyAnswerMessage});
    EXPECT_EQ(attempts(1, 1), 0);
    EXPECT_EQ(lines(), before);
    EXPECT_TRUE(band(1).marks.empty());
    EXPECT_EQ(view.beeps, 0);

    // A right answer after the empty check still scores ○, so the empty check used up none of the
    // three attempts.
    answer(1, rightText(1));
    EXPECT_EQ(question(1), 2);
    EXPECT_EQ(result(1, 1), rules::ProblemResult::RightFirst);
}

TEST_F(CheckInBand, RightAtTheFirstAttempt) {
    const std::string typed = rightText(1);
    // The set started and the problem was shown at 09:00:00, so both numbers in the line are 8;
    // the extra 400 ms does not show in them.
    clock.set(9, 0, 8, 400);
    answer(1, typed);

    EXPECT_EQ(lines().back(), "'" + problem + "','" + typed + "',○,8,8'");
    EXPECT_EQ(recordLines(copyPath(1)), lines());
    EXPECT_EQ(attempts(1, 1), 1);
    EXPECT_EQ(verdict(1, 1, 0), drill::Verdict::Right);
    EXPECT_EQ(result(1, 1), rules::ProblemResult::RightFirst);
    EXPECT_EQ(state(1).wrongCount(), 0);
    EXPECT_EQ(state(1).previousAnswer(), typed);
    EXPECT_EQ(question(1), 2);
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(band(1).answer, ""); // the new problem's box
    // The mark showed and went again.
    EXPECT_EQ(band(1).marks, std::vector<std::string>{"○"});
    EXPECT_EQ(band(1).mark, "");
}

// Returning to the menu and starting again at 09:00:30 makes the set's start and the problem's
// showing the same moment, so the line's two times stay equal.
TEST_F(CheckInBand, WrongThenRightScoresTriangle) {
    drill.backToMenu(n(1));
    clock.set(9, 0, 30);
    startLevel(1, 2); // the problem shown at elapsed 0 of a set started at 09:00:30
    problem = state(1).currentProblem().recordText();
    const std::string right = rightText(1);
    clock.set(9, 0, 42);
    answer(1, right + "0" /* excluded */);
    EXPECT_EQ(band(1).answer, "");
    EXPECT_EQ(question(1), 1);
    EXPECT_EQ(state(1).wrongCount(), 1);
    clock.set(9, 0, 50);
    answer(1, right);

    const auto all = lines();
    ASSERT_GE(all.size(), 2u);
    // The wrong answer at 09:00:42 gives 12,12 and the right one at 09:00:50 gives 20,20: each
    // time counts from the problem's showing, not from the last answer.
    EXPECT_EQ(all[all.size() - 2], "'" + problem + "','" + right + "0',×,12,12'");
    EXPECT_EQ(all[all.size() - 1], "'" + problem + "','" + right + "',○,20,20'");
    EXPECT_EQ(verdict(1, 1, 0), drill::Verdict::Wrong);
    EXPECT_EQ(verdict(1, 1, 1), drill::Verdict::Right);
    EXPECT_EQ(result(1, 1), rules::ProblemResult::RightLater);
    // The wrong count counts problems with any wrong answer, not wrong answers, so × followed by ○
    // still leaves it at 1.
    EXPECT_EQ(state(1).wrongCount(), 1);
    EXPECT_EQ(question(1), 2);
    EXPECT_EQ(band(1).marks, (std::vector<std::string>{"×", "○"}));
}

TEST_F(CheckInBand, ThreeWrongAnswersScoreCrossAndMoveOn) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(question(1), 1);
        answer(1, wrongText(1));
        EXPECT_EQ(band(1).answer, "");
    }
    EXPECT_EQ(question(1), 2);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(verdict(1, 1, t), drill::Verdict::Wrong);
    EXPECT_EQ(result(1, 1), rules::ProblemResult::WrongThrice);
    EXPECT_EQ(attempts(1, 1), 3);
    // Three wrong answers to a single problem raise the count only once.
    EXPECT_EQ(state(1).wrongCount(), 1);
    EXPECT_EQ(attempts(1, 2), 0); // the next record is untouched
    // Two lines come before any answer, then one line for each of the three wrong answers.
    EXPECT_EQ(lines().size(), 2u + 3u);
}

TEST_F(CheckInBand, PreviousAnswerBringsBackTheLastJudgedText) {
    drill.recallPreviousAnswer(n(1));
    EXPECT_EQ(band(1).answer, ""); // nothing judged yet

    answer(1, "1.20");
    EXPECT_EQ(band(1).answer, "");
    drill.recallPreviousAnswer(n(1));
    EXPECT_EQ(band(1).answer, "1.20");

    drill.clearAnswer(n(1));
    drill.check(n(1)); // empty: not judged
    drill.recallPreviousAnswer(n(1));
    EXPECT_EQ(band(1).answer, "1.20");

    const std::string right = rightText(1);
    answer(1, right);
    drill.recallPreviousAnswer(n(1));
    EXPECT_EQ(band(1).answer, right);
    EXPECT_EQ(band(2).answer, "");
}

TEST_F(CheckInBand, TextAsTypedGoesIntoTheLine) {
    // Typed at the keyboard: apostrophes and commas are not escaped.
    band(1).answer = "1,2'x";
    drill.check(n(1));
    // The clock never moved from 09:00:00, so both times are 0.
    EXPECT_EQ(lines().back(), "'" + problem + "','1,2'x',×,0,0'");
}

// A set of five: ○, △, ×, ○, and a fifth problem answered wrong three times
// that brings a sixth; the right answer to it ends the set.
TEST_F(AnswerRecordingTest, SetProlongedByAThirdWrongAnswerToItsLastProblem) {
    ASSERT_TRUE(signIn(1, "a", 5));
    startLevel(1, 2);
    // The answers trace as: problem 1 ○, problem 2 △, problem 3 ×, problem 4 ○, then three wrong
    // answers to problem 5. Problems 2, 3 and 5 had wrong answers, which gives the wrong count of
    // 3.
    answer(1, rightText(1));
    answer(1, wrongText(1));
    answer(1, rightText(1));
    for (int i = 0; i < 3; ++i) answer(1, wrongText(1));
    answer(1, rightText(1));
    ASSERT_EQ(question(1), 5);
    for (int i = 0; i < 3; ++i) answer(1, wrongText(1));
    ASSERT_EQ(question(1), 6) << "the set goes on after its last problem";
    EXPECT_FALSE(shown(1, drill::DrillView::Panel::EndBanner));
    EXPECT_EQ(state(1).wrongCount(), 3);

    clock.set(11, 22, 33);
    answer(1, rightText(1));
    EXPECT_EQ(question(1), 6);
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::EndBanner));
    EXPECT_FALSE(shown(1, drill::DrillView::Panel::PerfectBanner));
    // Three problems had no wrong answer (1, 4, 6) and three did, so the caption shows three ○ and
    // then three ×.
    EXPECT_EQ(band(1).caption, "出題数(6) ○○○×××");
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::LevelMenu));
    EXPECT_EQ(state(1).wrongCount(), 0);
    const auto all = recordLines(recordPath(1));
    // Two opening lines, eleven answer lines (1+2+3+1+3+1) and the closing menu line.
    ASSERT_EQ(all.size(), 2u + 11u + 1u);
    EXPECT_NE(all[all.size() - 2].find("',○,"), std::string::npos);
    EXPECT_EQ(all.back(), "レベル01,'メニューへもどる','11:22:33'");
    EXPECT_EQ(recordLines(copyPath(1)), all);

    std::string marks;
    for (int q = 1; q <= 6; ++q) marks += problem(1, q).mark();
    EXPECT_EQ(marks, "○△×○×○");

    // The banner's button uncovers the menu and writes nothing.
    drill.closeEndBanner(n(1));
    EXPECT_FALSE(shown(1, drill::DrillView::Panel::EndBanner));
    EXPECT_EQ(recordLines(recordPath(1)).size(), all.size());
}

TEST_F(AnswerRecordingTest, PerfectSetShowsTheAllCorrectBanner) {
    ASSERT_TRUE(signIn(2, "a", 5));
    startLevel(2, 4);
    for (int i = 0; i < 5; ++i) answer(2, rightText(2));
    EXPECT_TRUE(shown(2, drill::DrillView::Panel::PerfectBanner));
    EXPECT_FALSE(shown(2, drill::DrillView::Panel::EndBanner));
    // The caption stays at its default here because an all-correct set never writes the result
    // caption.
    EXPECT_EQ(band(2).caption, "Label2"); // not touched
    EXPECT_TRUE(shown(2, drill::DrillView::Panel::LevelMenu));
    drill.closePerfectBanner(n(2));
    EXPECT_FALSE(shown(2, drill::DrillView::Panel::PerfectBanner));
    EXPECT_TRUE(shown(2, drill::DrillView::Panel::LevelMenu));
}

TEST_F(AnswerRecordingTest, MenuButtonClearsTheWrongCountForTheNextSet) {
    ASSERT_TRUE(signIn(1, "a", 5));
    startLevel(1, 9);
    answer(1, wrongText(1));
    ASSERT_EQ(state(1).wrongCount(), 1);
    clock.set(12, 0, 0);
    drill.backToMenu(n(1));
    EXPECT_EQ(recordLines(recordPath(1)).back(), "レベル01,'メニューへもどる','12:00:00'");
    EXPECT_EQ(state(1).wrongCount(), 0);
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::LevelMenu));

    // The wrong answer from the set left by the menu button does not count against this one, so
    // five right answers show the all-correct banner.
    startLevel(1, 1);
    for (int i = 0; i < 5; ++i) answer(1, rightText(1));
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::PerfectBanner));
}

TEST_F(AnswerRecordingTest, ReturnThatCannotWriteKeepsTheView) {
    ASSERT_TRUE(signIn(1, "a", 5));
    startLevel(1, 2);
    answer(1, wrongText(1));
    // Moving the copy directory away makes the copy's write fail while the record file can still
    // be written.
    fs::rename(tmp.path() / "copy", tmp.path() / "away");
    drill.backToMenu(n(1));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_FALSE(shown(1, drill::DrillView::Panel::LevelMenu));
    EXPECT_EQ(state(1).wrongCount(), 1);
    // The record file got its line before the copy failed; nothing is undone.
    EXPECT_TRUE(recordLines(recordPath(1)).back().starts_with(kMenuLine));

    // Putting the directory back lets the same button succeed: only then does the menu show and
    // the wrong count clear.
    fs::rename(tmp.path() / "away", tmp.path() / "copy");
    drill.backToMenu(n(1));
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::LevelMenu));
    EXPECT_EQ(state(1).wrongCount(), 0);
    EXPECT_TRUE(recordLines(copyPath(1)).back().starts_with(kMenuLine));
}

// A set ends at problem 99 at the latest: a third wrong answer to it ends
// the set instead of calling up a problem 100.
TEST_F(AnswerRecordingTest, ThirdWrongAnswerToProblem99EndsTheSet) {
    ASSERT_TRUE(signIn(1, "a", 5));
    startLevel(1, 2);
    // Three problems right, then 95 with three wrong answers each.
    for (int q = 1; q < 99; ++q) {
        if (q <= 3) {
            answer(1, rightText(1));
        } else {
            for (int i = 0; i < 3; ++i) answer(1, wrongText(1));
        }
    }
    ASSERT_EQ(question(1), 99);
    ASSERT_EQ(state(1).wrongCount(), 95);
    for (int i = 0; i < 3; ++i) answer(1, wrongText(1));
    EXPECT_EQ(question(1), 99);
    EXPECT_EQ(attempts(1, 99), 3);
    EXPECT_EQ(result(1, 99), rules::ProblemResult::WrongThrice);
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::EndBanner));
    // Problems 4 to 99 make 96 problems with wrong answers, following the three ○.
    EXPECT_EQ(band(1).caption, "出題数(99) ○○○" + repeat("×", 96));
    EXPECT_TRUE(recordLines(recordPath(1)).back().starts_with(kMenuLine));
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::LevelMenu));
}

} // namespace
} // namespace mirutana::testing
