#include "drill/Band.h"
#include "fakes/FakeClock.h"
#include "rules/LevelRules.h"
#include "rules/ProblemAnswer.h"
#include "rules/ProblemText.h"
#include "rules/SetRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirutana::drill {
namespace {

AnswerJudgement judged(Verdict verdict, const std::string &typed = "1") {
    AnswerJudgement judgement;
    judgement.verdict = verdict;
    judgement.typed = typed;
    return judgement;
}

// The n-th pair (from 0, round the level's pairs) the level admits.
Problem problemOf(int level, int n) {
    const rules::LevelRules::Range &r = rules::LevelRules::range(level);
    std::vector<std::pair<int, int>> pairs;
    for (int a = r.aLow; a <= r.aHigh && pairs.size() < 200; ++a)
        for (int b = r.bLow; b <= r.bHigh; ++b)
            if (rules::LevelRules::admits(level, a, b)) pairs.emplace_back(a, b);
    const auto [a, b] = pairs.at(static_cast<std::size_t>(n) % pairs.size());
    return Problem(a, r.decimals, b, rules::ProblemAnswer::of(a, r.decimals, b),
                   rules::ProblemText::problem(a, r.decimals, b));
}

// A band signed in and working on the first problem of a set, moved on
// only by its operations, as the drill moves it.
class BandTest : public ::testing::Test {
public: // the cases' steps below take the fixture
    void start(int level, int setSize = 5) {
        band.signIn({"A:\\a_0615_0905.REC", "E:\\a.dat"}, setSize);
        startSet(level);
    }
    void startSet(int level) {
        band.chooseLevel(level, clock);
        band.startSet(problemOf(level, 0), clock);
    }
    // One judged answer to the current problem and what follows its mark.
    Band::Next answer(Verdict verdict, const std::string &typed = "1") {
        band.recordAttempt(judged(verdict, typed));
        const Band::Next next = band.settle();
        if (next == Band::Next::NextProblem) band.showProblem(problemOf(band.level(), band.problemNumber()), clock);
        return next;
    }
    // Every problem ends with the result: ○ right at once, △ wrong then
    // right, × wrong three times.
    void play(const std::vector<rules::ProblemResult> &results) {
        for (const rules::ProblemResult r : results) {
            if (r == rules::ProblemResult::RightLater) answer(Verdict::Wrong);
            if (r == rules::ProblemResult::WrongThrice)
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
    using Stage = Band::Stage;
    const struct {
        const char *steps;
        int problem, wrong;
        const char *marks;
        Next last;
        const char *caption;
        Stage stage;
    } cases[] = {
        {"o", 2, 0, "○", Next::NextProblem, "出題数(2) ○○", Stage::InSet},
        {"x", 1, 1, "", Next::TryAgain, "出題数(1) ×", Stage::InSet},
        {"xo", 2, 1, "△", Next::NextProblem, "出題数(2) ○×", Stage::InSet},
        {"xxo", 2, 1, "△", Next::NextProblem, "出題数(2) ○×", Stage::InSet},
        {"xxx", 2, 1, "×", Next::NextProblem, "出題数(2) ○×", Stage::InSet},
        {"xoxxo", 3, 2, "△△", Next::NextProblem, "出題数(3) ○××", Stage::InSet},
        {"ooooo", 5, 0, "○○○○○", Next::EndOfSet, "出題数(5) ○○○○○", Stage::SetOver},
        {"oooxoo", 5, 1, "○○○△○", Next::EndOfSet, "出題数(5) ○○○○×", Stage::SetOver},
        // A third wrong answer to the last problem brings one more.
        {"ooooxxx", 6, 1, "○○○○×", Next::NextProblem, "出題数(6) ○○○○○×", Stage::InSet},
        {"ooooxxxo", 6, 1, "○○○○×○", Next::EndOfSet, "出題数(6) ○○○○○×", Stage::SetOver},
        {"xxxxxxxxxxxxxxxo", 6, 5, "×××××○", Next::EndOfSet, "出題数(6) ○×××××", Stage::SetOver},
        // The menu keeps the set as it was, but the next set counts its own
        // wrong answers.
        {"oxm", 2, 0, "○", Next::TryAgain, "出題数(2) ○○", Stage::AtMenu},
        {"oxms", 1, 0, "", Next::TryAgain, "出題数(1) ○", Stage::InSet},
        {"oxmsx", 1, 1, "", Next::TryAgain, "出題数(1) ×", Stage::InSet},
        {"ooooom", 5, 0, "○○○○○", Next::EndOfSet, "出題数(5) ○○○○○", Stage::AtMenu},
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
        EXPECT_EQ(band.stage(), c.stage);
        EXPECT_EQ(band.problemNumber(), c.problem);
        EXPECT_EQ(band.wrongCount(), c.wrong);
        EXPECT_EQ(band.allRight(), c.wrong == 0);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(band.resultCaption(), c.caption);
        for (const Problem &p : band.problems()) EXPECT_LE(p.attempts().size(), 3u);
    }
}

// The band decides each problem's result from the answers it recorded, in
// the order they came, and what comes next: the set's size, the third
// attempt and problem 99 decide.
TEST_F(BandTest, SettlingGivesTheResultAndWhatComesNext) {
    using Next = Band::Next;
    using R = rules::ProblemResult;
    const struct {
        const char *answers; // to the problem: "o" right, "x" wrong
        int problem, setSize;
        R result;
        Next next;
    } cases[] = {
        {"o", 1, 5, R::RightFirst, Next::NextProblem},
        {"xo", 3, 5, R::RightLater, Next::NextProblem},
        {"xxo", 4, 5, R::RightLater, Next::NextProblem},
        {"o", 5, 5, R::RightFirst, Next::EndOfSet},
        {"xo", 6, 5, R::RightLater, Next::EndOfSet}, // a set prolonged past its size
        {"x", 5, 5, R::Open, Next::TryAgain},
        {"xx", 2, 8, R::Open, Next::TryAgain},
        {"xxx", 2, 8, R::WrongThrice, Next::NextProblem},
        {"xxx", 5, 5, R::WrongThrice, Next::NextProblem}, // the last one brings one more
        {"xxx", 98, 5, R::WrongThrice, Next::NextProblem},
        {"xxx", 99, 5, R::WrongThrice, Next::EndOfSet}, // no problem 100
        {"o", 10, 10, R::RightFirst, Next::EndOfSet},
        {"o", 9, 10, R::RightFirst, Next::NextProblem},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.answers << " to problem " << c.problem);
        band = Band();
        start(2, c.setSize);
        // Right before the set's size, then × so that the set goes on.
        for (int q = 1; q < c.problem; ++q) {
            if (q < c.setSize) {
                answer(Verdict::Right);
            } else {
                for (int i = 0; i < 3; ++i) answer(Verdict::Wrong);
            }
        }
        ASSERT_EQ(band.problemNumber(), c.problem);
        Next next = Next::TryAgain;
        for (const char *a = c.answers; *a; ++a) {
            band.recordAttempt(judged(*a == 'o' ? Verdict::Right : Verdict::Wrong));
            next = band.settle();
        }
        EXPECT_EQ(next, c.next);
        EXPECT_EQ(band.currentProblem().result(), c.result);
        EXPECT_EQ(band.currentProblem().attempts().size(), std::string(c.answers).size());
    }
}

// What the band's state does not allow, it refuses and stays as it was: a
// size or level the rules do not know, a step out of its order, a settling
// without an answer or twice, a fourth answer, a problem past the last.
TEST_F(BandTest, RefusesWhatItsStateDoesNotAllow) {
    using Setup = std::function<void(BandTest &)>;
    const Setup none = [](BandTest &) {};
    const Setup signedIn = [](BandTest &t) { t.band.signIn({"A:\\a_0615_0905.REC", ""}, 5); };
    const Setup levelChosen = [](BandTest &t) {
        t.band.signIn({"A:\\a_0615_0905.REC", ""}, 5);
        t.band.chooseLevel(1, t.clock);
    };
    const Setup inSet = [](BandTest &t) { t.start(2); };
    const Setup wrongOnce = [](BandTest &t) {
        t.start(2);
        t.band.recordAttempt(judged(Verdict::Wrong));
        t.band.settle();
    };
    const Setup wrongThrice = [](BandTest &t) {
        t.start(2);
        for (int i = 0; i < 3; ++i) {
            t.band.recordAttempt(judged(Verdict::Wrong));
            t.band.settle();
        }
    };
    const Setup right = [](BandTest &t) {
        t.start(2);
        t.band.recordAttempt(judged(Verdict::Right));
        t.band.settle();
    };
    const Setup setOver = [](BandTest &t) {
        t.start(2);
        t.play(std::vector<rules::ProblemResult>(5, rules::ProblemResult::RightFirst));
    };
    const Setup atProblem99 = [](BandTest &t) {
        t.start(2);
        t.play(std::vector<rules::ProblemResult>(4, rules::ProblemResult::RightFirst));
        t.play(std::vector<rules::ProblemResult>(94, rules::ProblemResult::WrongThrice));
        t.band.recordAttempt(judged(Verdict::Wrong));
        t.band.settle();
        t.band.recordAttempt(judged(Verdict::Wrong));
        t.band.settle();
        t.band.recordAttempt(judged(Verdict::Wrong));
        EXPECT_EQ(t.band.settle(), Band::Next::EndOfSet);
    };
    enum Refusal { Invalid, OutOfOrder };
    const struct {
        const char *what;
        Setup before;
        std::function<void(BandTest &)> step;
        Refusal refusal;
    } cases[] = {
        {"set size 7", none,
         [](BandTest &t) {
             t.band.signIn({"A:\\a.REC", ""}, 7);
         },
         Invalid},
        {"no set size", none,
         [](BandTest &t) {
             t.band.signIn({"A:\\a.REC", ""}, 0);
         },
         Invalid},
        {"level 42", signedIn, [](BandTest &t) { t.band.chooseLevel(42, t.clock); }, Invalid},
        {"level 0", signedIn, [](BandTest &t) { t.band.chooseLevel(0, t.clock); }, Invalid},
        {"a first problem of another level", levelChosen,
         [](BandTest &t) { t.band.startSet(problemOf(8, 0), t.clock); }, Invalid},
        {"a next problem of another level", right, [](BandTest &t) { t.band.showProblem(problemOf(8, 1), t.clock); },
         Invalid},
        {"a level before the sign-in", none, [](BandTest &t) { t.band.chooseLevel(2, t.clock); }, OutOfOrder},
        {"a second sign-in", signedIn,
         [](BandTest &t) {
             t.band.signIn({"A:\\b.REC", ""}, 8);
         },
         OutOfOrder},
        {"a set without a level", signedIn, [](BandTest &t) { t.band.startSet(problemOf(2, 0), t.clock); }, OutOfOrder},
        {"an answer at the menu", signedIn, [](BandTest &t) { t.band.recordAttempt(judged(Verdict::Right)); },
         OutOfOrder},
        {"settling at the menu", signedIn, [](BandTest &t) { t.band.settle(); }, OutOfOrder},
        {"the menu from the menu", signedIn, [](BandTest &t) { t.band.returnToMenu(); }, OutOfOrder},
        {"a level during a set", inSet, [](BandTest &t) { t.band.chooseLevel(3, t.clock); }, OutOfOrder},
        {"a new set during a set", inSet, [](BandTest &t) { t.band.startSet(problemOf(2, 3), t.clock); }, OutOfOrder},
        {"settling with no answer", inSet, [](BandTest &t) { t.band.settle(); }, OutOfOrder},
        {"settling twice", wrongOnce, [](BandTest &t) { t.band.settle(); }, OutOfOrder},
        {"a next problem while this one is open", wrongOnce,
         [](BandTest &t) { t.band.showProblem(problemOf(2, 1), t.clock); }, OutOfOrder},
        {"a fourth answer", wrongThrice, [](BandTest &t) { t.band.recordAttempt(judged(Verdict::Wrong)); }, OutOfOrder},
        {"an answer to a problem right already", right,
         [](BandTest &t) { t.band.recordAttempt(judged(Verdict::Right)); }, OutOfOrder},
        {"an answer after the set's end", setOver, [](BandTest &t) { t.band.recordAttempt(judged(Verdict::Right)); },
         OutOfOrder},
        {"a problem after the set's end", setOver, [](BandTest &t) { t.band.showProblem(problemOf(2, 9), t.clock); },
         OutOfOrder},
        {"problem 100", atProblem99, [](BandTest &t) { t.band.showProblem(problemOf(2, 99), t.clock); }, OutOfOrder},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        band = Band();
        clock.set(9, 0, 0);
        c.before(*this);
        clock.set(9, 1, 0);
        const auto seen = [this] {
            std::string all = std::to_string(static_cast<int>(band.stage())) + " " + std::to_string(band.setSize()) +
                              " " + std::to_string(band.level()) + " " + std::to_string(band.wrongCount()) + " " +
                              std::to_string(band.startTime()) + " " + std::to_string(band.problemShownAt()) + " " +
                              band.recordPaths().record + " " + band.previousAnswer() + " " + marks();
            for (const Problem &p : band.problems()) all += " " + p.text() + ":" + std::to_string(p.attempts().size());
            return all;
        };
        const std::string before = seen();
        Refusal refused = Invalid;
        bool thrown = false;
        try {
            c.step(*this);
        } catch (const std::invalid_argument &) {
            thrown = true;
            refused = Invalid;
        } catch (const std::logic_error &) {
            thrown = true;
            refused = OutOfOrder;
        }
        EXPECT_TRUE(thrown);
        EXPECT_EQ(refused, c.refusal);
        EXPECT_EQ(seen(), before);
    }
}

// An answer whose line reached the record file but not the copy is not
// settled; the next check's answer takes the next number, and a third one
// is taken again in its place. The band numbers them, never beyond three.
TEST_F(BandTest, AnswerNeverSettledIsFollowedOrTakenAgain) {
    start(2);
    EXPECT_EQ(band.recordAttempt(judged(Verdict::Wrong, "7")), 1);
    band.settle();
    EXPECT_EQ(band.recordAttempt(judged(Verdict::Wrong, "8")), 2); // its copy failed: never settled
    EXPECT_EQ(band.recordAttempt(judged(Verdict::Wrong, "9")), 3);
    EXPECT_EQ(band.recordAttempt(judged(Verdict::Right, "1")), 3); // the third, taken again
    EXPECT_EQ(band.currentProblem().result(), rules::ProblemResult::Open);
    EXPECT_EQ(band.settle(), Band::Next::NextProblem);
    const Problem &p = band.currentProblem();
    ASSERT_EQ(p.attempts().size(), 3u);
    EXPECT_EQ(p.attempts()[0].typed, "7");
    EXPECT_EQ(p.attempts()[1].typed, "8");
    EXPECT_EQ(p.attempts()[2].typed, "1");
    EXPECT_EQ(p.result(), rules::ProblemResult::RightLater);
    EXPECT_EQ(band.wrongCount(), 1);
    EXPECT_EQ(band.previousAnswer(), "1");
    band.showProblem(problemOf(2, 1), clock);
    EXPECT_TRUE(band.currentProblem().attempts().empty());
    EXPECT_EQ(band.nextAttemptNumber(), 1);
}

TEST_F(BandTest, ReturnToMenuKeepsAllButTheWrongCount) {
    start(7);
    answer(Verdict::Right, "2");
    answer(Verdict::Wrong, "3");
    const std::vector<Problem> problems = band.problems();
    band.returnToMenu();
    EXPECT_EQ(band.stage(), Band::Stage::AtMenu);
    EXPECT_EQ(band.wrongCount(), 0);
    EXPECT_EQ(band.level(), 7);
    EXPECT_EQ(band.problemNumber(), 2);
    EXPECT_EQ(band.problems().back().attempts().size(), problems.back().attempts().size());
    EXPECT_EQ(band.previousAnswer(), "3");
}

// Level 1 starts its clock once the start line is written, levels 2 to 10
// as the button is pressed; a problem's time counts from its showing.
TEST_F(BandTest, TheSetsClockAndTheProblemsTimes) {
    for (const int level : {1, 2, 10}) {
        SCOPED_TRACE(level);
        band = Band();
        band.signIn({"A:\\a_0615_0905.REC", ""}, 5);
        clock.set(9, 0, 0);
        band.chooseLevel(level, clock);
        clock.set(9, 0, 3); // the start line is written
        band.startSet(problemOf(level, 0), clock);
        const int start = level == 1 ? 3 : 0;
        EXPECT_EQ(band.startTime(), 9 * 3600 + start);
        EXPECT_EQ(band.problemShownAt(), 3 - start);

        band.recordAttempt(judged(Verdict::Right));
        band.settle();
        clock.set(9, 0, 30);
        band.showProblem(problemOf(level, 1), clock);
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
    using R = rules::ProblemResult;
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
        {{x, o, o, o, o, o, o, o, t, x}, "○○○○○○○△×"},
        {{x, x, o, o, o, o, o, o, o, x, x}, "○○○○○○○××"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.marks);
        band = Band();
        start(6, 10); // problems from the tenth on are ×: the set goes on
        play(c.before);
        const int q = static_cast<int>(c.before.size()) + 1;
        ASSERT_EQ(band.problemNumber(), q);
        const ProblemCard card = band.card();
        EXPECT_EQ(card.scoreLine, ProblemCard::scoreLineOf(6, q, c.marks));
        EXPECT_EQ(card.prompt, "次の計算をしましょう。");
        EXPECT_EQ(card.problem, band.currentProblem().text());
    }
}

} // namespace
} // namespace mirutana::drill
