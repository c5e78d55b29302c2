/*
 * Tests ProblemCard::scoreLineOf and NextProblem::show. show adds a drawn problem to the band,
 * updates its elapsed time and the moment the problem showed, and puts a card on that band's view
 * only. The card's score line is built from the results of the problems before. show refuses to go
 * past ProblemGenerator::kLastProblem.
 */
#include "drill/NextProblem.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeView.h"
#include "fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace mirutana {
namespace {

// The level and the question are right-aligned in two characters, and the marks follow the colon
// with no spaces.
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
    for (const auto &c : cases) EXPECT_EQ(ProblemCard::scoreLineOf(c.level, c.question, c.marks), c.line);
}

class NextProblemTest : public ::testing::Test {
protected:
    // A band at a level whose problems so far ended with these results.
    void prepare(int level, const std::vector<ProblemResult> &results) {
        // A fresh band each time, so that problems from the case before do not add up.
        band = Band();
        band.level = level;
        for (const ProblemResult r : results) {
            Problem p;
            p.answer = -1; // never drawn, so never a repeat
            p.result = r;
            band.problems.push_back(p);
        }
    }
    const ProblemCard &card() { return view.at(2).cards.back(); }

    Band band;
    const BandNumber two{2};
    testing::FakeClock clock;
    testing::ScriptedRandom random;
    testing::FakeView view;
    ProblemGenerator generator{random};
    NextProblem next{view, clock, generator};
};

TEST_F(NextProblemTest, CardShowsTheRecentMarksInOrder) {
    using R = ProblemResult;
    // In the cases o gives ○, t gives △ and x gives ×.
    const R o = R::RightFirst, t = R::RightLater, x = R::WrongThrice;
    const struct {
        std::vector<R> before;
        const char *marks;
    } cases[] = {
        {{}, ""},
        {{x}, "×"},
        {{o, t, o, x, o}, "○△○×○"},
        {{o, o, o, o, o, o, o, o, t}, "○○○○○○○○△"},
        // From problem 11 on, only the nine before it are shown.
        {{x, o, o, o, o, o, o, o, o, t}, "○○○○○○○○△"},
        {{x, x, o, o, o, o, o, o, o, t, o}, "○○○○○○○△○"},
        // A problem still open leaves no mark.
        {{o, R::Open, t}, "○△"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.marks);
        prepare(6, c.before);
        next.show(band, two);
        // show adds one problem, so the new problem's number is one more than the results given.
        const int q = static_cast<int>(c.before.size()) + 1;
        EXPECT_EQ(band.problemNumber(), q);
        EXPECT_EQ(card().scoreLine, ProblemCard::scoreLineOf(6, q, c.marks));
        EXPECT_EQ(card().prompt, "次の計算をしましょう。");
        EXPECT_EQ(card().problem, band.currentProblem().text);
        // The text written to the record is the problem text with one trailing space.
        EXPECT_EQ(band.currentProblem().recordText(), band.currentProblem().text + " ");
    }
    EXPECT_TRUE(view.at(1).cards.empty());
    EXPECT_TRUE(view.at(3).cards.empty());
}

// 9:00:10 against a start time of 9:00:00 gives 10 elapsed seconds, which also becomes
// problemShownAt in place of the old 1.
TEST_F(NextProblemTest, TheProblemsTimeCountsFromItsShowing) {
    clock.set(9, 0, 10);
    prepare(2, {ProblemResult::RightFirst, ProblemResult::RightFirst, ProblemResult::RightFirst});
    band.startTime = 9 * 3600;
    band.problemShownAt = 1;
    next.show(band, two);
    EXPECT_EQ(band.elapsed, 10);
    EXPECT_EQ(band.problemShownAt, 10);
    EXPECT_EQ(band.problemNumber(), 4);
    EXPECT_FALSE(band.currentProblem().countedWrong);
    EXPECT_TRUE(band.currentProblem().attempts.empty());
}

// With kLastProblem problems already there, show throws std::out_of_range and leaves the band's
// count, problemShownAt and the view as they were.
TEST_F(NextProblemTest, NoProblemBeyondTheLastASetCanHave) {
    prepare(2, std::vector<ProblemResult>(ProblemGenerator::kLastProblem, ProblemResult::WrongThrice));
    band.problemShownAt = 5;
    EXPECT_THROW(next.show(band, two), std::out_of_range);
    EXPECT_EQ(band.problemNumber(), ProblemGenerator::kLastProblem);
    EXPECT_EQ(band.problemShownAt, 5);
    EXPECT_TRUE(view.at(2).cards.empty());
}

} // namespace
} // namespace mirutana
