#include "DrillHarness.h"

#include <functional>

namespace mirutana::testing {
namespace {

// The bands' marks on timers that wait for the fake clock.
class MarkWaitTest : public DrillHarness {
protected:
    MarkWaitTest() : DrillHarness(false) {}

    void SetUp() override {
        clock.set(10, 0, 0);
        for (int b = 1; b <= 2; ++b) {
            ASSERT_TRUE(signIn(b, b == 1 ? "a" : "b", 5));
            startLevel(b, 2);
        }
    }
    // Moves the clock on and lets the timers that are due fire.
    void pass(double seconds) {
        clock.advance(seconds);
        timers.fireDue();
    }
    std::size_t lineCount(int b) { return recordLines(recordPath(b)).size(); }
};

// The mark shows until the clock's hh:mm:ss has changed twice: just over
// one second to two, wherever in its second the check fell.
TEST_F(MarkWaitTest, MarkShowsUntilTheSecondHasChangedTwice) {
    const struct {
        int millisecond;
        double stillShowingAfter, goneAfter;
    } cases[] = {{0, 1.9, 2.0}, {500, 1.4, 1.5}, {999, 1.0, 1.001}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.millisecond);
        clock.set(10, 5, 0, c.millisecond);
        answer(1, wrongText(1));
        EXPECT_EQ(band(1).mark, "×");
        EXPECT_TRUE(drill.markShowing(n(1)));
        const drill::ClockReading start = clock.now();
        pass(c.stillShowingAfter);
        EXPECT_EQ(band(1).mark, "×");
        clock.set(start.hour, start.minute, start.second, start.millisecond);
        pass(c.goneAfter);
        EXPECT_EQ(band(1).mark, "");
        EXPECT_FALSE(drill.markShowing(n(1)));
        EXPECT_EQ(band(1).answer, ""); // a wrong answer goes after the mark
    }
}

// While band 1's mark shows, band 2 works as usual; band 1's own presses
// wait and are carried out afterwards in order.
TEST_F(MarkWaitTest, OtherBandsWorkDuringAMark) {
    const std::string right1 = rightText(1);
    answer(1, right1);
    ASSERT_TRUE(drill.markShowing(n(1)));
    EXPECT_EQ(band(1).cards.size(), 1u); // the next problem comes after the mark
    EXPECT_EQ(view.beeps, 1);

    type(2, "1.5");
    EXPECT_EQ(band(2).answer, "1.5");
    answer(2, rightText(2));
    EXPECT_EQ(band(2).mark, "○");
    EXPECT_EQ(lineCount(2), 3u);

    type(1, "12");
    drill.pressPoint(n(1));
    drill.recallPreviousAnswer(n(1));
    type(1, "3");
    EXPECT_EQ(band(1).answer, right1); // as the check left it
    EXPECT_EQ(question(1), 1);

    pass(2);
    EXPECT_FALSE(drill.markShowing(n(1)));
    EXPECT_FALSE(drill.markShowing(n(2)));
    EXPECT_EQ(question(1), 2);
    EXPECT_EQ(question(2), 2);
    // The new problem's box got the held presses in order.
    EXPECT_EQ(band(1).answer, right1 + "3");
}

// A check held behind a mark waits its turn, and the presses after it
// wait for its own mark in turn.
TEST_F(MarkWaitTest, HeldCheckGetsItsOwnMark) {
    answer(1, wrongText(1));
    answer(1, wrongText(1)); // held: the box is emptied and typed first
    type(1, "7");
    EXPECT_EQ(lineCount(1), 3u);
    pass(2);
    EXPECT_EQ(lineCount(1), 4u);
    EXPECT_TRUE(drill.markShowing(n(1)));
    EXPECT_EQ(attempts(1, 1), 2);
    EXPECT_EQ(band(1).answer, wrongText(1)); // "7" waits for this mark
    pass(2);
    EXPECT_EQ(band(1).answer, "7");
    EXPECT_EQ(band(1).marks, (std::vector<std::string>{"×", "×"}));
}

// The last answer of a set: the banner and the return line come when the
// mark goes, with the time of that moment.
TEST_F(MarkWaitTest, SetEndsWhenTheLastMarkGoes) {
    for (int i = 0; i < 4; ++i) {
        answer(1, rightText(1));
        pass(2);
    }
    clock.set(10, 30, 0);
    answer(1, rightText(1));
    EXPECT_FALSE(shown(1, drill::DrillView::Panel::PerfectBanner));
    pass(2);
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::PerfectBanner));
    EXPECT_EQ(recordLines(recordPath(1)).back(), "レベル01,'メニューへもどる','10:30:02'");
}

// Presses held behind the last problem's mark belong to the set that has
// ended: the set's return line is its last, and no line follows it until
// the next level start. Presses held behind a メニュー that took the band
// back to its menu are dropped the same way.
TEST_F(MarkWaitTest, HeldPressesEndWithTheSet) {
    const struct {
        const char *what;
        bool lastProblem;
        std::function<void()> held;
    } cases[] = {
        {"ﾁｪｯｸ twice", true, [this] { drill.check(n(1)); }},
        {"Return twice, typed after", true,
         [this] {
             type(1, "5");
             drill.check(n(1));
         }},
        {"メニュー during the mark", true, [this] { drill.backToMenu(n(1)); }},
        {"メニュー and ﾁｪｯｸ during the mark", true,
         [this] {
             drill.backToMenu(n(1));
             drill.check(n(1));
         }},
        {"メニュー then ﾁｪｯｸ on the first problem", false,
         [this] {
             drill.backToMenu(n(1));
             type(1, "1");
             drill.check(n(1));
         }},
    };
    int minute = 30;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        minute += 2;
        clock.set(10, minute, 0);
        startLevel(1, 2);
        if (c.lastProblem) {
            for (int i = 0; i < 4; ++i) {
                answer(1, rightText(1));
                pass(2);
            }
        }
        const int beepsBefore = view.beeps;
        clock.set(10, minute + 1, 0);
        answer(1, rightText(1));
        c.held();
        pass(2);
        pass(2);
        EXPECT_FALSE(drill.markShowing(n(1)));
        EXPECT_EQ(view.beeps, beepsBefore + 1);
        for (const std::string &path : {recordPath(1), copyPath(1)}) {
            const std::vector<std::string> lines = recordLines(path);
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines.back(), "レベル01,'メニューへもどる','10:" + std::to_string(minute + 1) + ":02'");
            EXPECT_NE(lines[lines.size() - 2].find(",○,"), std::string::npos) << lines[lines.size() - 2];
        }
        EXPECT_TRUE(shown(1, drill::DrillView::Panel::LevelMenu));
        // Nothing was left waiting for the next set either.
        band(1).answer.clear();
        drill.closePerfectBanner(n(1));
        startLevel(1, 2);
        EXPECT_EQ(band(1).answer, "");
        EXPECT_EQ(recordLines(recordPath(1)).back().rfind("レベル02,'スタート',", 0), 0u);
    }
}

} // namespace
} // namespace mirutana::testing
