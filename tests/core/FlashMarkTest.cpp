/*
 * Checks FlashMark's run for one band. It refreshes the canvas so the mark shows, beeps, pauses
 * until the clock's hh:mm:ss has changed twice, then paints a white square over the mark's place
 * in that band. The fake clock and screens count the pause steps and record the order of these
 * calls.
 */
#include "checking/FlashMark.h"

#include "fakes/FakeClock.h"
#include "fakes/FakeScreen.h"

#include <gtest/gtest.h>

namespace mirutana::testing {
namespace {

// The pause ends on the second change of the clock's hh:mm:ss; each pause
// step moves the fake clock a quarter second on.
struct PauseCase {
    int millisecond; // of the clock when the flash begins
    int steps;
};

class FlashPause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(FlashPause, EndsOnTheSecondChangeOfTheSecond) {
    FakeClock clock;
    // From 09:59:59 the seconds change at 10:00:00 and again at 10:00:01, so every case ends at
    // 10:00:01.
    clock.set(9, 59, 59, GetParam().millisecond);
    FakeScreen screen(&clock);
    FlashMark(screen, clock).run(1);
    EXPECT_EQ(screen.pauseSteps, GetParam().steps);
    EXPECT_EQ(clock.now().hour, 10);
    EXPECT_EQ(clock.now().second, 1);
}

// From .000, 8 quarter steps reach 10:00:01.000; from .250, 7; from .750 and .999, 5, the last
// stopping at 10:00:01.249.
INSTANTIATE_TEST_SUITE_P(Moments, FlashPause,
                         ::testing::Values(PauseCase{0, 8}, PauseCase{250, 7}, PauseCase{750, 5}, PauseCase{999, 5}));

TEST(FlashMark, ShowsTheMarkBeepsThenPaintsItOverInTheBand) {
    FakeClock clock;
    FakeScreen screen(&clock);
    FlashMark flash(screen, clock);

    flash.run(2);
    EXPECT_EQ(screen.canvasFake.refreshes, 1);
    EXPECT_EQ(screen.beeps, 1);
    ASSERT_EQ(screen.canvasFake.rects.size(), 1u);
    // The square is 26 pixels on each side, at x 110 and 160 below the band's top; band 2's top is
    // 220.
    const auto &square = screen.canvasFake.rects[0];
    EXPECT_EQ(square.x1, 110);
    EXPECT_EQ(square.y1, 220 + 160);
    EXPECT_EQ(square.x2, 136);
    EXPECT_EQ(square.y2, 220 + 186);
    EXPECT_EQ(square.color, colors::kWhite);
    EXPECT_FALSE(square.rounded);

    // Band 3's strip lies 440 pixels down.
    flash.run(3);
    EXPECT_EQ(screen.canvasFake.rects.back().y1, 440 + 160);
}

// A screen that remembers what happened in which order, to show that the
// mark is made visible before the pause and painted over after it.
class OrderScreen final : public MainScreen {
public:
    // pauseStep moves this clock on, so the pause can end.
    explicit OrderScreen(FakeClock &clock) : clock_(clock) {}
    class Surface final : public Canvas {
    public:
        explicit Surface(std::string &log) : log_(log) {}
        void setPenColor(Rgb) override {}
        void setFillColor(Rgb) override {}
        void setFillStyle(FillStyle) override {}
        void setTextPosition(int, int) override {}
        void drawText(const std::string &) override { log_ += "text "; }
        int textWidth(const std::string &) const override { return 0; }
        void fillRect(int, int, int, int, Rgb) override { log_ += "square "; }
        void roundRect(int, int, int, int, int, int) override {}
        void refresh() override { log_ += "refresh "; }

    private:
        std::string &log_;
    };
    Canvas &canvas() override { return surface_; }
    void setPanelVisible(int, Panel, bool) override {}
    void setWorkControlsVisible(int, bool) override {}
    std::string nameText(int) const override { return {}; }
    int selectedSetSize(int) const override { return 8; }
    void focusNameBox(int) override {}
    std::string answerText(int) const override { return {}; }
    void setAnswerText(int, const std::string &) override {}
    void setAnswerBackground(int, Rgb) override {}
    void moveAnswerBox(int, int, int) override {}
    void setBannerCaption(int, const std::string &) override {}
    Reply showMessage(const std::string &, Buttons) override { return Reply::Ok; }
    void beep() override { log += "beep "; }
    // Logs the pause once, however many steps it takes.
    void pauseStep() override {
        if (!log.ends_with("pause ")) log += "pause ";
        clock_.advance(0.25);
    }

    std::string log;

private:
    FakeClock &clock_;
    // log is declared earlier, so it exists when surface_ is built with it.
    Surface surface_{log};
};

TEST(FlashMark, RefreshesAndBeepsBeforeThePause) {
    FakeClock clock;
    OrderScreen screen(clock);
    FlashMark(screen, clock).run(1);
    // No text entry is logged: run only refreshes what was already drawn, and paints the square
    // after the pause.
    EXPECT_EQ(screen.log, "refresh beep pause square ");
}

} // namespace
} // namespace mirutana::testing
