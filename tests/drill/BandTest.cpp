#include "drill/Band.h"
#include "drill/ProblemGenerator.h"
#include "fakes/FakeClock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace mirutana {
namespace {

AnswerJudgement judged(Verdict verdict, int attempt, const std::string &typed = "1") {
    AnswerJudgement judgement;
    judgement.verdict = verdict;
    judgement.attemptNumber = attempt;
    judgement.typed = typed;
    return judgement;
}

Problem problemNumbered(int q) {
    Problem problem;
    problem.answer = static_cast<float>(q);
    problem.text = std::to_string(q) + " X 1 =";
    return problem;
}

// A band signed in and working on the first problem of a set, moved on
// only by its operations, as the drill moves it.
class BandTest : public ::testing::Test {
protected:
    void start(int level, int setSize = 5) {
        band.signIn({"A:\\a_0615_0905.REC", "E:\\a.dat"}, setSize);
        startSet(level);
    }
    void startSet(int level) {
        band.chooseLevel(level, clock);
        band.startSet(clock);
        band.showProblem(problemNumbered(1), clock);
    }
    // One judged answer to the current problem and what follows its mark.
    Band::Next answer(Verdict verdict, const std::string &typed = "1") {
        const AnswerJudgement judgement = judged(verdict, band.currentProblem().nextAttemptNumber(), typed);
        band.recordAttempt(judgement);
        const Band::Next next = band.settle(judgement);
        if (next == Band::Next::NextProblem) band.showProblem(problemNumbered(band.problemNumber() + 1), clock);
        return next;
    }
    // Every problem ends with the result: ○ right at once, △ wrong then
    // right, × wrong three times.
    void play(const std::vector<ProblemResult> &results) {
        for (const ProblemResult r : results) {
            if (r == ProblemResult::RightLater) answer(Verdict::Wrong);
            if (r == ProblemResult::WrongThrice)
                for (int i = 0; i < 3; ++i) answer(Verdict::Wrong);
            else
                answer(Verdict::Right);
        }
    }
    std::string marks() const {
        std::string all;
        for (const Problem &p : band.problems()) all += p.mark();
        return all;
    }

    testing::FakeClock clock;
    Band band;
};

// What the band holds after each sequence of a pupil's steps, in a set of
// five: "o" a right answer, "x" a wrong one, "m" the return to the menu, "s"
// a new set.
TEST_F(BandTest, InvariantsAfterEachSequenceOfSteps) {
    using Next = Band::Next;
    const struct {
        const char *steps;
        int problem, wrong;
        const char *marks;
        Next last;
        const char *caption;
    } cases[] = {
        {"o", 2, 0, "○", Next::NextProblem, "出題数(2) ○○"},
        {"x", 1, 1, "", Next::TryAgain, "出題数(1) ×"},
        {"xo", 2, 1, "△", Next::NextProblem, "出題数(2) ○×"},
        {"xxo", 2, 1, "△", Next::NextProblem, "出題数(2) ○×"},
        {"xxx", 2, 1, "×", Next::NextProblem, "出題数(2) ○×"},
        {"xoxxo", 3, 2, "△△", Next::NextProblem, "出題数(3) ○××"},
        {"ooooo", 5, 0, "○○○○○", Next::EndOfSet, "出題数(5) ○○○○○"},
        {"oooxoo", 5, 1, "○○○△○", Next::EndOfSet, "出題数(5) ○○○○×"},
        // A third wrong answer to the last problem brings one more.
        {"ooooxxx", 6, 1, "○○○○×", Next::NextProblem, "出題数(6) ○○○○○×"},
        {"ooooxxxo", 6, 1, "○○○○×○", Next::EndOfSet, "出題数(6) ○○○○○×"},
        {"xxxxxxxxxxxxxxxo", 6, 5, "×××××○", Next::EndOfSet, "出題数(6) ○×××××"},
        // The menu button keeps the set as it was, but the next set counts
        // its own wrong answers.
        {"oxm", 2, 0, "○", Next::TryAgain, "出題数(2) ○○"},
        {"oxms", 1, 0, "", Next::TryAgain, "出題数(1) ○"},
        // Only the menu puts the count back (a new set is started from it).
        {"oxs", 1, 1, "", Next::TryAgain, "出題数(1) ×"},
        {"oxmsx", 1, 1, "", Next::TryAgain, "出題数(1) ×"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.steps);
        band = Band();
        start(2);
        Next last = Next::TryAgain;
        for (const char *step = c.steps; *step; ++step) {
            switch (*step) {
            case 'o':
                last = answer(Verdict::Right);
                break;
            case 'x':
                last = answer(Verdict::Wrong);
                break;
            case 'm':
                band.returnToMenu();
                break;
            case 's':
                startSet(3);
                break;
            }
        }
        EXPECT_EQ(band.problemNumber(), c.problem);
        EXPECT_EQ(band.wrongCount(), c.wrong);
        EXPECT_EQ(band.allRight(), c.wrong == 0);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(band.resultCaption(), c.caption);
        // Each problem counts once, and at most three attempts.
        int counted = 0;
        for (const Problem &p : band.problems()) {
            EXPECT_LE(p.attempts.size(), 3u);
            counted += p.countedWrong;
        }
        const bool oneSet = std::string(c.steps).find_first_of("ms") == std::string::npos;
        if (oneSet) {
            EXPECT_EQ(counted, c.wrong);
        }
    }
}

// After the mark: the problem's result and what comes next, whatever
// attempts came before.
TEST_F(BandTest, SettlingGivesTheResultAndWhatComesNext) {
    using Next = Band::Next;
    using R = ProblemResult;
    const struct {
        Verdict verdict;
        int attempt, problem, setSize;
        R result;
        Next next;
    } cases[] = {
        {Verdict::Right, 1, 1, 5, R::RightFirst, Next::NextProblem},
        {Verdict::Right, 2, 3, 5, R::RightLater, Next::NextProblem},
        {Verdict::Right, 3, 4, 5, R::RightLater, Next::NextProblem},
        {Verdict::Right, 1, 5, 5, R::RightFirst, Next::EndOfSet},
        {Verdict::Right, 2, 6, 5, R::RightLater, Next::EndOfSet}, // a set prolonged past its size
        {Verdict::Wrong, 1, 5, 5, R::Open, Next::TryAgain},
        {Verdict::Wrong, 2, 2, 8, R::Open, Next::TryAgain},
        {Verdict::Wrong, 3, 2, 8, R::WrongThrice, Next::NextProblem},
        {Verdict::Wrong, 3, 5, 5, R::WrongThrice, Next::NextProblem}, // the last one brings one more
        {Verdict::Wrong, 3, 98, 5, R::WrongThrice, Next::NextProblem},
        {Verdict::Wrong, 3, 99, 5, R::WrongThrice, Next::EndOfSet}, // no problem 100
        {Verdict::Right, 1, 1, 0, R::RightFirst, Next::EndOfSet},   // no size chosen: the set is one problem
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "attempt " << c.attempt << " problem " << c.problem);
        band = Band();
        start(2, c.setSize);
        for (int q = 1; q < c.problem; ++q) {
            band.settle(judged(Verdict::Right, 1));
            band.showProblem(problemNumbered(q + 1), clock);
        }
        EXPECT_EQ(band.settle(judged(c.verdict, c.attempt)), c.next);
        EXPECT_EQ(band.currentProblem().result, c.result);
    }
}

TEST_F(BandTest, AttemptTakenAgainReplacesItsEntry) {
    start(2);
    answer(Verdict::Wrong, "7");
    answer(Verdict::Wrong, "8");
    // A third attempt whose copy could not be written is taken again.
    band.recordAttempt(judged(Verdict::Wrong, 3, "9"));
    band.recordAttempt(judged(Verdict::Right, band.currentProblem().nextAttemptNumber(), "1"));
    const Problem &p = band.currentProblem();
    ASSERT_EQ(p.attempts.size(), 3u);
    EXPECT_EQ(p.attempts[0].typed, "7");
    EXPECT_EQ(p.attempts[2].typed, "1");
    EXPECT_EQ(p.attempts[2].verdict, Verdict::Right);
    EXPECT_EQ(band.wrongCount(), 1);
    EXPECT_EQ(band.previousAnswer(), "1");

    // No fourth entry, and no gap before the next problem's first.
    EXPECT_THROW(band.recordAttempt(judged(Verdict::Wrong, 4, "5")), std::out_of_range);
    band.settle(judged(Verdict::Right, 3));
    band.showProblem(problemNumbered(2), clock);
    EXPECT_THROW(band.recordAttempt(judged(Verdict::Wrong, 2, "5")), std::out_of_range);
    EXPECT_TRUE(band.currentProblem().attempts.empty());
    EXPECT_EQ(band.wrongCount(), 1);
    EXPECT_EQ(band.previousAnswer(), "1");
}

TEST_F(BandTest, NoProblemWhileTheCurrentOneIsOpenNorBeyondTheLast) {
    start(2);
    band.recordAttempt(judged(Verdict::Wrong, 1));
    EXPECT_THROW(band.showProblem(problemNumbered(2), clock), std::logic_error);
    EXPECT_EQ(band.problemNumber(), 1);

    for (int q = 1; q < ProblemGenerator::kLastProblem; ++q) {
        band.settle(judged(Verdict::Wrong, 3));
        band.showProblem(problemNumbered(q + 1), clock);
    }
    band.settle(judged(Verdict::Wrong, 3));
    clock.advance(5);
    const auto shownAt = band.problemShownAt();
    EXPECT_THROW(band.showProblem(problemNumbered(100), clock), std::out_of_range);
    EXPECT_EQ(band.problemNumber(), ProblemGenerator::kLastProblem);
    EXPECT_EQ(band.problemShownAt(), shownAt);
}

TEST_F(BandTest, SignInWithoutAChosenSizeKeepsTheBandsSize) {
    band.signIn({"A:\\a_0615_0905.REC", ""}, 5);
    band.signIn({"A:\\a_0615_0906.REC", ""}, 0);
    EXPECT_EQ(band.setSize(), 5);
    EXPECT_EQ(band.recordPaths().record, "A:\\a_0615_0906.REC");
    EXPECT_EQ(band.recordPaths().copy, "");
}

TEST_F(BandTest, ReturnToMenuKeepsAllButTheWrongCount) {
    start(7);
    answer(Verdict::Right, "2");
    answer(Verdict::Wrong, "3");
    const std::vector<Problem> problems = band.problems();
    band.returnToMenu();
    EXPECT_EQ(band.wrongCount(), 0);
    EXPECT_EQ(band.level(), 7);
    EXPECT_EQ(band.problemNumber(), 2);
    EXPECT_EQ(band.problems().back().attempts.size(), problems.back().attempts.size());
    EXPECT_EQ(band.previousAnswer(), "3");
}

// Level 1 starts its clock once the start line is written, levels 2 to 10
// as the button is pressed; a problem's time counts from its showing.
TEST_F(BandTest, TheSetsClockAndTheProblemsTimes) {
    for (const int level : {1, 2, 10}) {
        SCOPED_TRACE(level);
        band = Band();
        clock.set(9, 0, 0);
        band.chooseLevel(level, clock);
        clock.set(9, 0, 3); // the start line is written
        band.startSet(clock);
        const int start = level == 1 ? 3 : 0;
        EXPECT_EQ(band.startTime(), 9 * 3600 + start);
        clock.set(9, 0, 4);
        band.showProblem(problemNumbered(1), clock);
        EXPECT_EQ(band.problemShownAt(), 4 - start);

        band.settle(judged(Verdict::Right, 1));
        clock.set(9, 0, 30);
        band.showProblem(problemNumbered(2), clock);
        EXPECT_EQ(band.problemShownAt(), 30 - start);
        clock.set(9, 0, 42);
        const Band::CheckTimes times = band.checkTimes(clock);
        EXPECT_EQ(times.total, 42 - start);
        EXPECT_EQ(times.taken, 12);
    }
}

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

TEST_F(BandTest, CardShowsTheRecentMarksInOrder) {
    using R = ProblemResult;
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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.marks);
        band = Band();
        start(6, 20); // long enough for every case
        play(c.before);
        const int q = static_cast<int>(c.before.size()) + 1;
        ASSERT_EQ(band.problemNumber(), q);
        const ProblemCard card = band.card();
        EXPECT_EQ(card.scoreLine, ProblemCard::scoreLineOf(6, q, c.marks));
        EXPECT_EQ(card.prompt, "次の計算をしましょう。");
        EXPECT_EQ(card.problem, band.currentProblem().text);
    }
}

} // namespace
} // namespace mirutana
