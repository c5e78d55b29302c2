#include "fakes/FakeClock.h"
#include "fakes/ScriptedRandom.h"
#include "problems/BandDisplay.h"
#include "ui/AnswerBox.h"
#include "ui/CanvasWidget.h"
#include "ui/Form1.h"

#include <gtest/gtest.h>

namespace mirutana {
namespace {

const QColor kYellow{255, 255, 192}, kWhite{255, 255, 255};

// The band display drawing on the real canvas and moving the real answer box.
class BandCanvas : public ::testing::Test {
protected:
    void SetUp() override { form.Form_Load(); }

    void showProblem(int band, int level) {
        state.CurrentBand = static_cast<std::int16_t>(band);
        state.BandLevel.at(band) = static_cast<std::int16_t>(level);
        display.ShowNextProblem();
    }
    const CanvasWidget &canvas() { return form.canvas(); }
    // Pixels that are neither the card's white nor the canvas's yellow.
    int inkIn(const QRect &area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = canvas().pixel(x, y);
                if (c != kWhite && c != kYellow) ++ink;
            }
        return ink;
    }

    Form1 form;
    BandState state;
    testing::FakeClock clock;
    testing::ScriptedRandom random;
    BandTimer timer{state, clock};
    ProblemGenerator generator{state, random};
    BandDisplay display{state, timer, generator, form.screen()};
};

TEST_F(BandCanvas, Band2GetsAWhiteCardWithItsTexts) {
    showProblem(2, 3);
    // The card spans rows 280 to 479 and columns 20 to 769, rounded corners.
    EXPECT_EQ(canvas().pixel(400, 280), kWhite);
    EXPECT_EQ(canvas().pixel(400, 479), kWhite);
    EXPECT_EQ(canvas().pixel(20, 380), kWhite);
    EXPECT_EQ(canvas().pixel(769, 380), kWhite);
    EXPECT_EQ(canvas().pixel(400, 279), kYellow);
    EXPECT_EQ(canvas().pixel(400, 480), kYellow);
    EXPECT_EQ(canvas().pixel(770, 380), kYellow);
    EXPECT_EQ(canvas().pixel(20, 280), kYellow);
    // Score line, prompt and problem, each on its own row of the card.
    EXPECT_GT(inkIn(QRect(30, 295, 300, 32)), 200);
    EXPECT_GT(inkIn(QRect(80, 340, 300, 32)), 200);
    EXPECT_GT(inkIn(QRect(150, 380, 100, 32)), 100);
    // Nothing between the rows but white.
    EXPECT_EQ(inkIn(QRect(30, 282, 700, 10)), 0);
    EXPECT_EQ(inkIn(QRect(30, 420, 700, 40)), 0);
    EXPECT_EQ(inkIn(QRect(500, 340, 260, 30)), 0);
}

TEST_F(BandCanvas, DrawingBand2LeavesBands1And3Untouched) {
    showProblem(1, 5);
    showProblem(3, 9);
    const QImage before = canvas().image().copy();
    showProblem(2, 7);
    const QImage after = canvas().image();
    const qreal ratio = after.devicePixelRatio();
    const auto rows = [&](const QImage &image, int top, int bottom) {
        return image.copy(0, static_cast<int>(top * ratio), image.width(), static_cast<int>((bottom - top) * ratio));
    };
    EXPECT_EQ(rows(before, 0, 280), rows(after, 0, 280));
    EXPECT_EQ(rows(before, 480, 713), rows(after, 480, 713));
    EXPECT_NE(rows(before, 280, 480), rows(after, 280, 480));
    // Band 3's card spans rows 500 to 699.
    EXPECT_EQ(canvas().pixel(400, 500), kWhite);
    EXPECT_EQ(canvas().pixel(400, 699), kWhite);
    EXPECT_EQ(canvas().pixel(400, 700), kYellow);
    EXPECT_EQ(canvas().pixel(400, 499), kYellow);
}

TEST_F(BandCanvas, AnswerBoxStandsRightOfTheProblemEmptyAndPink) {
    AnswerBox *box = form.band(1).answerBox;
    box->setText("3.4");
    showProblem(1, 1);
    const std::string level1 = state.BandProblemText[1];
    ASSERT_FALSE(level1.empty());
    const int left1 = box->x();
    EXPECT_EQ(left1, form.canvas().textWidth(level1.substr(0, level1.size() - 1)) + 160);
    EXPECT_EQ(box->y(), 155);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 200, 200));

    showProblem(1, 8);
    EXPECT_GT(box->x(), left1 + 40);
    EXPECT_EQ(box->y(), 155);
    // The box sits on the card, clear of the problem's last glyph.
    EXPECT_EQ(inkIn(QRect(box->x() - 9, 160, 8, 32)), 0);
    EXPECT_GT(inkIn(QRect(150, 160, box->x() - 170, 32)), 100);

    showProblem(3, 8);
    EXPECT_EQ(form.band(3).answerBox->y(), 595);
}

} // namespace
} // namespace mirutana
