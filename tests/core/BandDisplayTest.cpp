/*
 * Checks the band's score line format and what ShowNextProblem does for the current band. It
 * advances the problem counter, draws a white rounded card holding the score line, prompt and
 * problem in the band's strip, moves and empties the answer box, restarts the problem's clock and
 * clears the new problem's old entries. Other bands stay as they were.
 */
#include "problems/BandDisplay.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeScreen.h"
#include "fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace mirutana {
namespace {

using testing::FakeCanvas;

TEST(ScoreLine, NumbersTakeTwoCharactersAndMarksFollowDirectly) {
    const struct {
        int level, question;
        const char *marks, *line;
    } cases[] = {
        {4, 6, "○△○×○", "レベル 4 ( 6)  せいせき：○△○×○"},
        {1, 1, "", "レベル 1 ( 1)  せいせき："},
        {10, 1, "", "レベル10 ( 1)  せいせき："},
        {8, 12, "○○○○○○○△○", "レベル 8 (12)  せいせき：○○○○○○○△○"},
        {10, 10, "×××××××××", "レベル10 (10)  せいせき：×××××××××"},
    };
    // Single digits are padded on the left to two places, as with level 4 and question 6, while 10
    // and 12 fill both places.
    for (const auto &c : cases) EXPECT_EQ(BandDisplay::scoreLine(c.level, c.question, c.marks), c.line);
}

class ShowNextProblem : public ::testing::Test {
protected:
    // A band at a level whose next problem is question q, with the given
    // result codes for questions 1, 2, ...
    void prepare(int band, int level, int q, std::vector<float> codes = {}) {
        state.CurrentBand = static_cast<std::int16_t>(band);
        state.BandLevel.at(band) = static_cast<std::int16_t>(level);
        // Set to q − 1 because ShowNextProblem moves the counter on to q before drawing.
        state.setProblemCounter(band, q - 1);
        // Entry i of codes becomes the result code of question i + 1.
        for (std::size_t i = 0; i < codes.size(); ++i)
            state.problemEntry(band, static_cast<int>(i) + 1, BandState::ResultCode) = codes[i];
    }
    const FakeCanvas &canvas() const { return screen.canvasFake; }
    // Finds the first text drawn at exactly that point, or null.
    const FakeCanvas::Text *textAt(int x, int y) const {
        for (const auto &t : canvas().texts)
            if (t.x == x && t.y == y) return &t;
        return nullptr;
    }
    std::string scoreText(int band) const {
        const auto *t = textAt(30, BandState::bandOffset(band) + 75);
        return t ? t->text : "<none>";
    }

    // Members are built top to bottom, so state, clock, random and screen exist before timer,
    // generator and display are built from them.
    BandState state;
    testing::FakeClock clock;
    testing::ScriptedRandom random;
    testing::FakeScreen screen{&clock};
    BandTimer timer{state, clock};
    ProblemGenerator generator{state, random};
    BandDisplay display{state, timer, generator, screen};
};

TEST_F(ShowNextProblem, DrawsTheCardAndTextsAtTheBandsPlaces) {
    for (int band = 1; band <= 3; ++band) {
        SCOPED_TRACE(band);
        // Each band's strip lies 220 pixels below the one before it.
        const int off = 220 * (band - 1);
        // A fresh canvas for each band, so the counts of rects and texts cover this band only.
        screen.canvasFake = FakeCanvas();
        prepare(band, 3, 1);
        display.ShowNextProblem();

        ASSERT_EQ(canvas().rects.size(), 1u);
        const FakeCanvas::Rect &card = canvas().rects[0];
        EXPECT_EQ(card.x1, 20);
        EXPECT_EQ(card.y1, off + 60);
        EXPECT_EQ(card.x2, 770);
        EXPECT_EQ(card.y2, off + 260);
        EXPECT_TRUE(card.rounded);
        EXPECT_EQ(card.color, colors::kWhite);
        EXPECT_EQ(canvas().refreshes, 1);

        ASSERT_EQ(canvas().texts.size(), 3u);
        EXPECT_EQ(scoreText(band), "レベル 3 ( 1)  せいせき：");
        const auto *prompt = textAt(80, off + 120);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->text, "次の計算をしましょう。");
        EXPECT_EQ(state.ProblemPrompt, "次の計算をしましょう。");
        const auto *problem = textAt(150, off + 160);
        ASSERT_NE(problem, nullptr);
        // The stored problem text carries one trailing space that is not drawn.
        EXPECT_EQ(state.BandProblemText.at(band), problem->text + " ");
        for (const auto &t : canvas().texts) EXPECT_EQ(t.color, colors::kBlack);
        EXPECT_EQ(canvas().fillStyle, Canvas::FillStyle::Transparent);
    }
}

TEST_F(ShowNextProblem, EmptiesTheAnswerBoxAndPutsItBesideTheProblem) {
    const struct { int band, level; } cases[] = {{1, 1}, {2, 8}, {3, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.band);
        auto &box = screen.at(c.band);
        box.answer = "0.75";
        box.answerBackground = colors::kWhite;
        prepare(c.band, c.level, 1);
        display.ShowNextProblem();
        const std::string &text = state.BandProblemText.at(c.band);
        ASSERT_EQ(text.back(), ' ');
        const int width = canvas().textWidth(text.substr(0, text.size() - 1));
        // The box sits 160 pixels right of the problem's drawn width and 155 below the band's top.
        EXPECT_EQ(box.answerPosition, std::make_pair(width + 160, 220 * (c.band - 1) + 155));
        EXPECT_EQ(box.answer, "");
        EXPECT_EQ(box.answerBackground, colors::kAnswerPink);
    }
    // Band 2's level-8 problem is drawn wider than band 1's level-1 problem, so its box lies
    // further right.
    EXPECT_GT(screen.at(2).answerPosition.first, screen.at(1).answerPosition.first);
}

TEST_F(ShowNextProblem, MarksShowTheRecentQuestionsInOrder) {
    const struct {
        int q;
        std::vector<float> codes;
        const char *marks;
    } cases[] = {
        {1, {}, ""},
        {2, {3}, "×"},
        {6, {1, 2, 1, 3, 1}, "○△○×○"},
        {10, {1, 1, 1, 1, 1, 1, 1, 1, 2}, "○○○○○○○○△"},
        // From question 11 on, only questions q − 9 .. q are shown.
        {11, {3, 1, 1, 1, 1, 1, 1, 1, 1, 2}, "○○○○○○○○△"},
        {12, {3, 3, 1, 1, 1, 1, 1, 1, 1, 2, 1}, "○○○○○○○△○"},
        // A code that is no mark leaves no trace.
        {5, {1, 0, 7, 2}, "○△"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.q);
        BandState fresh;
        // Each case starts from an empty state and canvas, so earlier marks do not leak in.
        state = fresh;
        screen.canvasFake = FakeCanvas();
        // Codes 1, 2 and 3 show as ○, △ and ×. For q = 12 the codes of questions 3 to 11, 1 1 1 1
        // 1 1 1 2 1, give ○○○○○○○△○.
        prepare(2, 6, c.q, c.codes);
        display.ShowNextProblem();
        EXPECT_EQ(state.problemCounter(2), c.q);
        EXPECT_EQ(scoreText(2), BandDisplay::scoreLine(6, c.q, c.marks));
    }
}

TEST_F(ShowNextProblem, StartsTheNewProblemsClockAndClearsItsWrongFlag) {
    clock.set(9, 0, 10);
    prepare(3, 2, 4);
    // The set started at 09:00:00 and the clock reads 09:00:10, so elapsed and the last check time
    // both become 10.
    state.BandStartTime[3] = 9 * 3600;
    state.BandElapsed[3] = 3;
    state.BandLastCheckTime[3] = 1;
    state.BandWrongCounted[3] = 1;
    display.ShowNextProblem();
    EXPECT_EQ(state.BandElapsed[3], 10);
    EXPECT_EQ(state.BandLastCheckTime[3], 10);
    EXPECT_EQ(state.BandWrongCounted[3], 0);
    EXPECT_EQ(state.problemCounter(3), 4);
    // The generator has stored an answer for the new problem 4.
    EXPECT_NE(state.problemEntry(3, 4, BandState::Answer), 0.0f);
}

TEST_F(ShowNextProblem, LeavesTheOtherBandsAlone) {
    prepare(1, 5, 3, {1, 2});
    state.BandProblemText[1] = "17.6 X 8 = ";
    state.BandWrongCounted[1] = 1;
    screen.at(1).answer = "140.8";
    const BandState::Marks marks1 = state.BandMarks[1];

    // prepare makes band 2 current, so only band 2 is drawn.
    prepare(2, 7, 1);
    display.ShowNextProblem();
    EXPECT_EQ(state.BandMarks[1], marks1);
    EXPECT_EQ(state.BandProblemText[1], "17.6 X 8 = ");
    EXPECT_EQ(state.BandWrongCounted[1], 1);
    EXPECT_EQ(screen.at(1).answer, "140.8");
    // Band 3's box was not moved.
    EXPECT_EQ(screen.at(3).answerPosition, std::make_pair(588, 148));
    // Every text lies at or below 280, the top of band 2's card.
    for (const auto &t : canvas().texts) EXPECT_GE(t.y, 280);
    // Nothing is shown or hidden.
    EXPECT_FALSE(screen.at(2).workControls);
    EXPECT_TRUE(screen.panelShown(2, MainScreen::Panel::LevelMenu));
}

TEST_F(ShowNextProblem, AProblemBeyondTheClearedRecordsStartsEmpty) {
    // An earlier set ran to problem 25; the new set has been prolonged to
    // problem 20, whose old record must not show or count.
    prepare(2, 6, 20);
    state.problemEntry(2, 20, BandState::ResultCode) = BandState::kWrongThrice;
    for (int attempt = 0; attempt < 3; ++attempt)
        state.problemEntry(2, 20, BandState::FirstAttempt + attempt) = BandState::kAttemptWrong;
    state.problemEntry(2, 20, BandState::AttemptCount) = 3;

    display.ShowNextProblem();

    EXPECT_EQ(state.problemCounter(2), 20);
    // Every entry from the result code through the attempt count is zeroed for the reused problem.
    for (int entry = BandState::ResultCode; entry <= BandState::AttemptCount; ++entry)
        EXPECT_EQ(state.problemEntry(2, 20, entry), 0.0f) << "entry " << entry;
    EXPECT_EQ(scoreText(2), "レベル 6 (20)  せいせき：");
}

} // namespace
} // namespace mirutana
