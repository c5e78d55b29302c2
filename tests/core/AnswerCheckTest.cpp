/*
 * Drives the drill's answer check through the harness and checks what it leaves behind: the record
 * line in both the record file and its copy, the band's per-problem entries and wrong count, the
 * marks drawn, and the end of a set. CheckInBand starts band 1 on its first problem at 09:00:00
 * and keeps that problem's text, so expected lines can be built from it. The later tests run whole
 * sets, among them one prolonged past its size and one stopped at the table's last problem.
 */
#include "DrillHarness.h"

#include "checking/AnswerCheck.h"

namespace mirutana::testing {
namespace {

using AnswerCheckTest = DrillHarness;
namespace fs = std::filesystem;

// The line written when a band returns to the menu, up to the clock time that ends it; tests
// compare only this prefix, so the time does not matter.
constexpr const char *kMenuLine = "レベル01,'メニューへもどる','";

// Builds the run of marks expected in a caption, as the 96 crosses of the 99-problem set.
std::string repeat(const std::string &text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

class CheckInBand : public DrillHarness {
protected:
    // If sign-in fails, SetUp returns here and the test body is skipped.
    void SetUp() override {
        ASSERT_TRUE(signIn(1, "a", 5));
        // Fixed before the set starts, so the seconds in each record line count from 09:00:00.
        clock.set(9, 0, 0);
        startLevel(1, 2);
        problem = state().BandProblemText[1];
    }
    // All lines of band 1's record file, read fresh on each call.
    std::vector<std::string> lines() { return recordLines(recordPath(1)); }
    std::string problem;
};

TEST_F(CheckInBand, EmptyBoxOnlyAsksForAnAnswer) {
    const auto before = lines();
    const auto texts = screen.canvasFake.texts.size();
    // Band 3 is made current first to show that a click with index 0 makes band 1 current even
    // when nothing is judged.
    state().CurrentBand = 3;
    drill.Command5_Click(0);
    EXPECT_EQ(screen.messages, std::vector<std::string>{AnswerCheck::kEmptyAnswerMessage});
    EXPECT_EQ(state().CurrentBand, 1);
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 0);
    // An empty box writes no line, draws nothing and does not beep.
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(screen.canvasFake.texts.size(), texts);
    EXPECT_EQ(screen.beeps, 0);

    // The empty try did not count as an attempt, so this answer still scores as right at the first
    // attempt.
    answer(1, rightText(1));
    EXPECT_EQ(question(1), 2);
    EXPECT_EQ(entry(1, 1, BandState::ResultCode), BandState::kRightFirst);
}

TEST_F(CheckInBand, RightAtTheFirstAttempt) {
    const std::string typed = rightText(1);
    // 8.4 seconds after the start; both time fields of the line show 8, the nearest whole second.
    clock.set(9, 0, 8, 400);
    answer(1, typed);

    EXPECT_EQ(lines().back(), "'" + problem + "','" + typed + "',○,8,8'");
    // The copy file holds the same lines as the record file.
    EXPECT_EQ(recordLines(copyPath(1)), lines());
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 1);
    EXPECT_EQ(entry(1, 1, BandState::FirstAttempt), BandState::kAttemptRight);
    EXPECT_EQ(entry(1, 1, BandState::ResultCode), BandState::kRightFirst);
    EXPECT_EQ(state().BandWrongCount[1], 0);
    EXPECT_EQ(state().BandPrevAnswer[1], typed);
    EXPECT_EQ(question(1), 2);
    // One beep, from the mark's flash.
    EXPECT_EQ(screen.beeps, 1);
    EXPECT_EQ(band(1).answer, ""); // the new problem's box
    // The red mark beside the problem, then the white square over it.
    const auto mark = std::find_if(screen.canvasFake.texts.begin(), screen.canvasFake.texts.end(),
                                   [](const auto &t) { return t.text == "○"; });
    ASSERT_NE(mark, screen.canvasFake.texts.end());
    // x 110 and y 160 are the mark's place in band 1, whose strip starts at the top.
    EXPECT_EQ(mark->x, 110);
    EXPECT_EQ(mark->y, 160);
    EXPECT_EQ(mark->color, colors::kRed);
}

TEST_F(CheckInBand, WrongThenRightScoresTriangle) {
    clock.set(9, 0, 30);
    startLevel(1, 2); // the problem shown at elapsed 0 of a set started at 09:00:30
    problem = state().BandProblemText[1];
    const std::string right = rightText(1);
    // 12 seconds after the set's start the wrong line shows 12, and the right answer at 09:00:50
    // shows 20, so the time counts from the set's start, not from the earlier try.
    clock.set(9, 0, 42);
    answer(1, right + "0" /* excluded */);
    // A wrong answer empties the box and keeps the same problem.
    EXPECT_EQ(band(1).answer, "");
    EXPECT_EQ(question(1), 1);
    EXPECT_EQ(state().BandWrongCount[1], 1);
    clock.set(9, 0, 50);
    answer(1, right);

    const auto all = lines();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[all.size() - 2], "'" + problem + "','" + right + "0',×,12,12'");
    EXPECT_EQ(all[all.size() - 1], "'" + problem + "','" + right + "',○,20,20'");
    EXPECT_EQ(entry(1, 1, BandState::FirstAttempt), BandState::kAttemptWrong);
    EXPECT_EQ(entry(1, 1, BandState::FirstAttempt + 1), BandState::kAttemptRight);
    EXPECT_EQ(entry(1, 1, BandState::ResultCode), BandState::kRightLater);
    // Still 1: the wrong count goes up once per problem, not once per wrong answer.
    EXPECT_EQ(state().BandWrongCount[1], 1);
    EXPECT_EQ(question(1), 2);
    // The × was drawn in red at the mark's place and the problem stayed.
    const auto &texts = screen.canvasFake.texts;
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const auto &t) { return t.text == "×"; }), 1);
}

TEST_F(CheckInBand, ThreeWrongAnswersScoreCrossAndMoveOn) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(question(1), 1);
        answer(1, wrongText(1));
        // Each wrong answer empties the box for the next try.
        EXPECT_EQ(band(1).answer, "");
    }
    EXPECT_EQ(question(1), 2);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(entry(1, 1, BandState::FirstAttempt + t), BandState::kAttemptWrong);
    EXPECT_EQ(entry(1, 1, BandState::ResultCode), BandState::kWrongThrice);
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 3);
    // One problem adds one to the wrong count, however many wrong tries it had.
    EXPECT_EQ(state().BandWrongCount[1], 1);
    EXPECT_EQ(entry(1, 2, BandState::AttemptCount), 0); // the next record is untouched
    // The two lines the file holds before the first answer, plus one per attempt.
    EXPECT_EQ(lines().size(), 2u + 3u);
}

TEST_F(CheckInBand, PreviousAnswerBringsBackTheLastJudgedText) {
    // With nothing judged yet, the previous answer leaves the box empty.
    drill.Command21_Click(0);
    EXPECT_EQ(band(1).answer, ""); // nothing judged yet

    answer(1, "1.20");
    EXPECT_EQ(band(1).answer, "");
    drill.Command21_Click(0);
    EXPECT_EQ(band(1).answer, "1.20");

    // The check that follows finds an empty box and judges nothing, so the remembered 1.20 stays.
    drill.Command7_Click(0);
    drill.Command5_Click(0); // empty: not judged
    drill.Command21_Click(0);
    EXPECT_EQ(band(1).answer, "1.20");

    const std::string right = rightText(1);
    answer(1, right);
    drill.Command21_Click(0);
    EXPECT_EQ(band(1).answer, right);
    // Only band 1 remembered its text; band 2's box stays empty.
    EXPECT_EQ(band(2).answer, "");
}

TEST_F(CheckInBand, TextAsTypedGoesIntoTheLine) {
    // Typed at the keyboard: apostrophes and commas are not escaped.
    band(1).answer = "1,2'x";
    drill.Command5_Click(0);
    // The clock still reads 09:00:00 from SetUp, so both time fields are 0.
    EXPECT_EQ(lines().back(), "'" + problem + "','1,2'x',×,0,0'");
}

// A set of five: ○, △, ×, ○, and a fifth problem answered wrong three times
// that brings a sixth; the right answer to it ends the set.
TEST_F(AnswerCheckTest, SetProlongedByAThirdWrongAnswerToItsLastProblem) {
    ASSERT_TRUE(signIn(1, "a", 5));
    startLevel(1, 2);
    // The calls below score question 1 ○, question 2 △, question 3 × and question 4 ○, and reach
    // question 5.
    answer(1, rightText(1));
    answer(1, wrongText(1));
    answer(1, rightText(1));
    for (int i = 0; i < 3; ++i) answer(1, wrongText(1));
    answer(1, rightText(1));
    ASSERT_EQ(question(1), 5);
    for (int i = 0; i < 3; ++i) answer(1, wrongText(1));
    ASSERT_EQ(question(1), 6) << "the set goes on after its last problem";
    EXPECT_FALSE(screen.panelShown(1, MainScreen::Panel::EndBanner));
    // Questions 2, 3 and 5 each had a wrong answer, so the count is 3.
    EXPECT_EQ(state().BandWrongCount[1], 3);

    // The clock when the last answer is checked; the menu line's time comes after the flash's
    // pause, two seconds later at 11:22:35.
    clock.set(11, 22, 33);
    answer(1, rightText(1));
    EXPECT_EQ(question(1), 6);
    EXPECT_TRUE(screen.panelShown(1, MainScreen::Panel::EndBanner));
    EXPECT_FALSE(screen.panelShown(1, MainScreen::Panel::PerfectBanner));
    // Six problems: three × for the wrong count and 6 − 3 = 3 ○ for the problems without a wrong
    // answer.
    EXPECT_EQ(band(1).caption, "出題数(6) ○○○×××");
    EXPECT_TRUE(screen.panelShown(1, MainScreen::Panel::LevelMenu));
    // Cleared when the set ends, so the next set starts from 0.
    EXPECT_EQ(state().BandWrongCount[1], 0);
    const auto all = recordLines(recordPath(1));
    // Two lines before the set, eleven attempts (1 + 2 + 3 + 1 + 3 + 1) and the menu line.
    ASSERT_EQ(all.size(), 2u + 11u + 1u);
    EXPECT_NE(all[all.size() - 2].find("',○,"), std::string::npos);
    EXPECT_EQ(all.back(), "レベル01,'メニューへもどる','11:22:35'"); // taken after the flash
    EXPECT_EQ(recordLines(copyPath(1)), all);

    std::string codes;
    // Result code per question: 1 right at the first attempt, 2 right later, 3 wrong three times.
    for (int q = 1; q <= 6; ++q) codes += std::to_string(static_cast<int>(entry(1, q, BandState::ResultCode)));
    EXPECT_EQ(codes, "123131");

    // The banner's button uncovers the menu and writes nothing.
    drill.Command2_Click(0);
    EXPECT_FALSE(screen.panelShown(1, MainScreen::Panel::EndBanner));
    EXPECT_EQ(recordLines(recordPath(1)).size(), all.size());
}

TEST_F(AnswerCheckTest, PerfectSetShowsTheAllCorrectBanner) {
    ASSERT_TRUE(signIn(2, "a", 5));
    startLevel(2, 4);
    for (int i = 0; i < 5; ++i) answer(2, rightText(2));
    EXPECT_TRUE(screen.panelShown(2, MainScreen::Panel::PerfectBanner));
    EXPECT_FALSE(screen.panelShown(2, MainScreen::Panel::EndBanner));
    // The caption keeps the text it started with, because a perfect set does not write it.
    EXPECT_EQ(band(2).caption, "Label2"); // not touched
    EXPECT_TRUE(screen.panelShown(2, MainScreen::Panel::LevelMenu));
    // Index 1 addresses band 2, as index 0 addresses band 1 elsewhere in these tests.
    drill.Command10_Click(1);
    EXPECT_FALSE(screen.panelShown(2, MainScreen::Panel::PerfectBanner));
    EXPECT_TRUE(screen.panelShown(2, MainScreen::Panel::LevelMenu));
}

TEST_F(AnswerCheckTest, MenuButtonClearsTheWrongCountForTheNextSet) {
    ASSERT_TRUE(signIn(1, "a", 5));
    startLevel(1, 9);
    answer(1, wrongText(1));
    ASSERT_EQ(state().BandWrongCount[1], 1);
    clock.set(12, 0, 0);
    // Leaving a set in progress writes the menu line at once, stamped with the clock's 12:00:00
    // and no pause before it.
    drill.Command18_Click(0);
    EXPECT_EQ(recordLines(recordPath(1)).back(), "レベル01,'メニューへもどる','12:00:00'");
    EXPECT_EQ(state().BandWrongCount[1], 0);
    EXPECT_TRUE(screen.panelShown(1, MainScreen::Panel::LevelMenu));

    // Five right answers then end with the perfect banner, which shows that the count started
    // again at 0.
    startLevel(1, 1);
    for (int i = 0; i < 5; ++i) answer(1, rightText(1));
    EXPECT_TRUE(screen.panelShown(1, MainScreen::Panel::PerfectBanner));
}

TEST_F(AnswerCheckTest, ReturnThatCannotWriteKeepsTheView) {
    ASSERT_TRUE(signIn(1, "a", 5));
    startLevel(1, 2);
    answer(1, wrongText(1));
    // With the copy folder moved away, writing the copy fails.
    fs::rename(tmp.path() / "copy", tmp.path() / "away");
    drill.Command18_Click(0);
    // The failure shows no message and leaves the band on its set with its wrong count.
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_FALSE(screen.panelShown(1, MainScreen::Panel::LevelMenu));
    EXPECT_EQ(state().BandWrongCount[1], 1);
    // The record file got its line before the copy failed; nothing is undone.
    EXPECT_TRUE(recordLines(recordPath(1)).back().starts_with(kMenuLine));

    // With the folder back, the same click returns to the menu and the copy gets its line.
    fs::rename(tmp.path() / "away", tmp.path() / "copy");
    drill.Command18_Click(0);
    EXPECT_TRUE(screen.panelShown(1, MainScreen::Panel::LevelMenu));
    EXPECT_EQ(state().BandWrongCount[1], 0);
    EXPECT_TRUE(recordLines(copyPath(1)).back().starts_with(kMenuLine));
}

// The band table has room for 99 problems: a third wrong answer to problem
// 99 ends the set instead of calling up a problem 100.
TEST_F(AnswerCheckTest, ThirdWrongAnswerToProblem99EndsTheSet) {
    ASSERT_TRUE(signIn(1, "a", 5));
    startLevel(1, 2);
    // Jumps the band to problem 99 with a known answer of 2.5, so "1" is judged wrong.
    state().setProblemCounter(1, 99);
    state().problemEntry(1, 99, BandState::Answer) = 2.5f;
    // 95 problems already counted wrong; the third wrong try to problem 99 makes 96.
    state().BandWrongCount[1] = 95;
    for (int i = 0; i < 3; ++i) answer(1, "1");
    EXPECT_EQ(question(1), 99);
    EXPECT_EQ(state().mark(1, 1000), 3); // AttemptCount of problem 99, the last entry
    EXPECT_EQ(entry(1, 99, BandState::ResultCode), BandState::kWrongThrice);
    EXPECT_TRUE(screen.panelShown(1, MainScreen::Panel::EndBanner));
    // 99 problems: 96 × from the wrong count and 99 − 96 = 3 ○.
    EXPECT_EQ(band(1).caption, "出題数(99) ○○○" + repeat("×", 96));
    EXPECT_TRUE(recordLines(recordPath(1)).back().starts_with(kMenuLine));
    EXPECT_TRUE(screen.panelShown(1, MainScreen::Panel::LevelMenu));
}

} // namespace
} // namespace mirutana::testing
