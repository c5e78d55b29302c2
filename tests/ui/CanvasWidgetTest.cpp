/*
 * Tests CanvasWidget's drawing calls by reading back single pixels. The canvas starts at 1009 by
 * 713 in pale yellow. fillRect includes both corner points, while roundRect leaves out its right
 * and bottom edges and its corner pixels, and the transparent fill style draws only the outline.
 * Text hangs down from its position in the pen colour, and textWidth adds up glyph by glyph.
 */
#include "ui/CanvasWidget.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace mirutana {
namespace {

// The canvas ground colour, compared exactly, so any drawn pixel differs from it.
const QColor kYellow{255, 255, 192};

class CanvasDrawing : public ::testing::Test {
protected:
    bool dark(int x, int y) const { return canvas.pixel(x, y).lightness() < 128; }
    CanvasWidget canvas;
};

TEST_F(CanvasDrawing, StartsInTheCanvasColour) {
    EXPECT_EQ(canvas.size(), QSize(1009, 713));
    EXPECT_EQ(canvas.pixel(0, 0), kYellow);
    EXPECT_EQ(canvas.pixel(1008, 712), kYellow);
}

TEST_F(CanvasDrawing, FilledRectangleIncludesBothCorners) {
    // fillRect(10, 20, 30, 25) covers columns 10 to 30 and rows 20 to 25 inclusive: 21 by 6
    // pixels.
    canvas.fillRect(10, 20, 30, 25, QColor(255, 0, 0));
    EXPECT_EQ(canvas.pixel(10, 20), QColor(255, 0, 0));
    EXPECT_EQ(canvas.pixel(30, 25), QColor(255, 0, 0));
    EXPECT_EQ(canvas.pixel(9, 20), kYellow);
    EXPECT_EQ(canvas.pixel(31, 25), kYellow);
    EXPECT_EQ(canvas.pixel(30, 26), kYellow);
    EXPECT_EQ(canvas.pixel(20, 19), kYellow);
}

TEST_F(CanvasDrawing, RoundRectCoversLeftTopButNotRightBottom) {
    canvas.setPenColor(QColor(0, 0, 255));
    canvas.setFillColor(QColor(255, 255, 255));
    canvas.setFillStyle(CanvasWidget::FillStyle::Solid);
    // Unlike fillRect, right and bottom are exclusive: columns 20 to 769 and rows 60 to 259, so
    // the outline lands on 769 and 259.
    canvas.roundRect(20, 60, 770, 260, 30, 30);
    const QColor blue(0, 0, 255), white(255, 255, 255);
    // Outline on the first and last covered rows and columns.
    EXPECT_EQ(canvas.pixel(400, 60), blue);
    EXPECT_EQ(canvas.pixel(400, 259), blue);
    EXPECT_EQ(canvas.pixel(20, 160), blue);
    EXPECT_EQ(canvas.pixel(769, 160), blue);
    EXPECT_EQ(canvas.pixel(400, 160), white);
    EXPECT_EQ(canvas.pixel(400, 260), kYellow);
    EXPECT_EQ(canvas.pixel(770, 160), kYellow);
    EXPECT_EQ(canvas.pixel(19, 160), kYellow);
    EXPECT_EQ(canvas.pixel(400, 59), kYellow);
    // Rounded corners leave the corner pixels alone.
    EXPECT_EQ(canvas.pixel(20, 60), kYellow);
    EXPECT_EQ(canvas.pixel(769, 259), kYellow);
    // Even 4 pixels diagonally inside the corner stays yellow, so the rounding cuts well into the
    // corner.
    EXPECT_EQ(canvas.pixel(24, 64), kYellow);
}

TEST_F(CanvasDrawing, TransparentRoundRectDrawsOnlyItsOutline) {
    canvas.setPenColor(QColor(0, 0, 0));
    canvas.setFillColor(QColor(255, 255, 255));
    canvas.setFillStyle(CanvasWidget::FillStyle::Transparent);
    canvas.roundRect(100, 100, 200, 200, 30, 30);
    EXPECT_EQ(canvas.pixel(150, 100), QColor(0, 0, 0));
    // The interior stays yellow even though a white fill colour is set: the Transparent style
    // overrides it.
    EXPECT_EQ(canvas.pixel(150, 150), kYellow);
}

TEST_F(CanvasDrawing, TextHangsFromItsPositionInThePenColour) {
    canvas.setPenColor(QColor(255, 0, 0));
    canvas.setTextPosition(QPoint(100, 300));
    canvas.drawText("レベル 1");
    const QFontMetrics metrics(canvas.drawingFont());
    const int width = canvas.textWidth("レベル 1");
    EXPECT_GT(width, 100);
    int inked = 0, reddish = 0;
    QRect ink;
    // The search box reaches 20 rows above and 10 columns left of the position, to catch ink that
    // strays outside the expected area.
    for (int y = 280; y < 360; ++y)
        for (int x = 90; x < 100 + width + 10; ++x) {
            const QColor c = canvas.pixel(x, y);
            if (c == kYellow) continue;
            ++inked;
            if (c.red() > c.green()) ++reddish;
            ink = ink.united(QRect(x, y, 1, 1));
        }
    EXPECT_GT(inked, 100);
    // A red pen blended with yellow keeps red at 255 while green falls, so antialiased edges still
    // count as reddish.
    EXPECT_EQ(reddish, inked);
    EXPECT_GE(ink.left(), 100);
    // One extra column allows for antialiasing just past the advance width.
    EXPECT_LE(ink.right(), 100 + width + 1);
    EXPECT_GE(ink.top(), 300);
    // A top at or below 300 shows the position is the text's top edge, not its baseline.
    EXPECT_LT(ink.bottom(), 300 + metrics.height());
    // Glyphs only: the space between the word and the digit keeps its colour.
    const int gap = canvas.textWidth("レベル") + 2;
    // Two pixels past the advance of the word lies in the space before the digit, which must stay
    // yellow over the whole line height.
    for (int y = 300; y < 300 + metrics.height(); ++y) EXPECT_EQ(canvas.pixel(100 + gap, y), kYellow);
}

TEST_F(CanvasDrawing, WidthGrowsWithTheText) {
    EXPECT_EQ(canvas.textWidth(""), 0);
    const int short_ = canvas.textWidth("0.2 X 6 =");
    const int long_ = canvas.textWidth("43.6 X 623 =");
    EXPECT_GT(short_, 0);
    EXPECT_GT(long_, short_);
    // Two identical glyphs measure exactly twice one, so widths add up with no padding between
    // characters.
    EXPECT_EQ(canvas.textWidth("ああ"), 2 * canvas.textWidth("あ"));
}

} // namespace
} // namespace mirutana
