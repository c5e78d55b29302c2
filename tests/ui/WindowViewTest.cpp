/*
 * Tests WindowView, the drill's view over MainWindow: the band widgets, panel visibility,
 * messages, and the problem cards drawn on the canvas. Drawing checks read pixels from a
 * CanvasPicture of the form. "Ink" is any pixel that is neither the card's white nor the canvas's
 * yellow, and each check looks at fixed canvas coordinates of a band's card. SetUp calls
 * form.place() before each test.
 */
#include "ui/WindowView.h"

#include "CanvasPicture.h"
#include "fakes/TempFolder.h"
#include "look/DrillLettering.h"
#include "look/DrillLook.h"
#include "platform/QtFileSystem.h"
#include "ui/AnswerBox.h"
#include "ui/BandPanel.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/LookQt.h"
#include "ui/MainWindow.h"
#include "ui/PictureBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace mirutana::ui {
namespace {

using Panel = drill::DrillView::Panel;

// kYellow is the canvas ground and kWhite the card, as the pixel checks below use them.
const QColor kYellow{255, 255, 192}, kWhite{255, 255, 255};
// Wraps a plain band number (1 to 3 in these tests) into a BandNumber.
drill::BandNumber n(int b) { return drill::BandNumber(b); }

// The drill's view on the real window.
class WindowViewTest : public ::testing::Test {
protected:
    void SetUp() override { form.place(); }
    BandPanel &band(int b) { return form.bandPanel(n(b)); }
    // Where a control lies on the canvas.
    QPoint onCanvas(const QWidget *w) { return w->mapTo(&form.canvas(), QPoint(0, 0)); }
    // The canvas's ground and cards as drawn now.
    testing::CanvasPicture canvas() { return testing::CanvasPicture(form); }
    // Pixels that are neither the card's white nor the canvas's yellow.
    int inkIn(const QRect &area) {
        // Takes a single snapshot of the canvas and counts over it. Both edges are inclusive
        // because QRect's bottom() and right() are the last row and column; for example, QRect(30,
        // 295, 300, 32) covers rows 295 to 326.
        int ink = 0;
        const testing::CanvasPicture drawn = canvas();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = drawn.pixel(x, y);
                if (c != kWhite && c != kYellow) ++ink;
            }
        return ink;
    }
    // Draws a card in band b with a score line built by scoreLineOf(3, 1, "") and the given
    // problem text, through the view.
    void showProblem(int b, const char *problem) {
        drill::ProblemCard card;
        card.scoreLine = drill::ProblemCard::scoreLineOf(3, 1, "");
        card.problem = problem;
        screen.showProblemCard(n(b), card);
    }

    testing::TempFolder tmp;
    // The data and program folders both lie inside the temporary folder.
    platform::QtFileSystem files{tmp.prefix() + "data", tmp.prefix() + "exe"};
    MainWindow form;
    // Constructed after form and files, which it is built from; the callback does nothing.
    WindowView screen{form, files, [] {}};
};

// The same set-size rules are checked through the view: 5, 8 and 10 for options 0 to 2, and 0 when
// no option is checked.
TEST_F(WindowViewTest, SetSizeFollowsTheSelectedOption) {
    EXPECT_EQ(screen.chosenSetSize(n(1)), 8);
    band(1).setSizeOption(0)->click();
    EXPECT_EQ(screen.chosenSetSize(n(1)), 5);
    band(1).setSizeOption(2)->click();
    EXPECT_EQ(screen.chosenSetSize(n(1)), 10);
    EXPECT_FALSE(band(1).setSizeOption(0)->isChecked());
    // The other bands keep their own choice.
    EXPECT_EQ(screen.chosenSetSize(n(2)), 8);
    EXPECT_EQ(screen.chosenSetSize(n(3)), 8);

    // Auto-exclusivity is turned off so the checked option can be unchecked, leaving band 3 with
    // no choice.
    for (int i = 0; i < 3; ++i) {
        QRadioButton *option = band(3).setSizeOption(i);
        option->setAutoExclusive(false);
        option->setChecked(false);
    }
    EXPECT_EQ(screen.chosenSetSize(n(3)), 0);
}

TEST_F(WindowViewTest, NameBoxGivesItsTextAndTakesTheFocus) {
    form.show();
    QApplication::setActiveWindow(&form);
    band(2).nameBox()->setText("さくら");
    EXPECT_EQ(screen.pupilName(n(2)), "さくら");
    EXPECT_EQ(screen.pupilName(n(1)), "");
    screen.focusNameBox(n(2));
    EXPECT_EQ(QApplication::focusWidget(), band(2).nameBox());
}

TEST_F(WindowViewTest, AnswerBoxTextAndColour) {
    AnswerBox *box = band(3).answerBox();
    screen.setAnswerText(n(3), "12.5");
    EXPECT_EQ(box->text(), "12.5");
    EXPECT_EQ(screen.answerText(n(3)), "12.5");
    screen.highlightAnswerBox(n(3));
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 200, 200));
    EXPECT_EQ(box->size(), QSize(156, 44));
    screen.setAnswerText(n(3), "");
    EXPECT_EQ(screen.answerText(n(3)), "");
}

TEST_F(WindowViewTest, AnswerBoxTakesAsciiDigitsWithoutTheInputMethod) {
    AnswerBox *box = band(1).answerBox();
    EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(box->inputMethodHints() & Qt::ImhLatinOnly);
    EXPECT_TRUE(band(1).nameBox()->testAttribute(Qt::WA_InputMethodEnabled));

    form.show();
    screen.showWorkControls(n(1), true);
    QTest::keyClicks(box, "0.75");
    EXPECT_EQ(screen.answerText(n(1)), "0.75");
}

// Each panel is toggled from its current state, so the test does not depend on which panels start
// out shown. Bands 1 and 3 are never touched, so they must still agree with each other.
TEST_F(WindowViewTest, PanelsAndWorkControlsShowAndHide) {
    for (const Panel p : {Panel::SignIn, Panel::EndBanner, Panel::PerfectBanner, Panel::LevelMenu}) {
        const bool before = band(2).panelShown(p);
        screen.showPanel(n(2), p, !before);
        EXPECT_EQ(band(2).panel(p)->isHidden(), before);
        EXPECT_EQ(band(1).panelShown(p), band(3).panelShown(p)) << "the other bands keep theirs";
    }

    screen.showWorkControls(n(1), true);
    BandPanel &w = band(1);
    // The keypad is reached as the parent widget of digit key 0.
    for (QWidget *c : {static_cast<QWidget *>(w.digitKey(0)->parentWidget()), static_cast<QWidget *>(w.answerBox()),
                       static_cast<QWidget *>(w.checkButton()), static_cast<QWidget *>(w.previousAnswerButton())})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_TRUE(band(2).checkButton()->isHidden());
    screen.showWorkControls(n(1), false);
    EXPECT_TRUE(w.checkButton()->isHidden());
    EXPECT_FALSE(w.menuButton()->isHidden()) << "the band's menu button is never hidden";
}

TEST_F(WindowViewTest, BannerCaptionSizesItsLabel) {
    QLabel *label = band(1).endBannerCaption();
    screen.setEndBannerCaption(n(1), "出題数(8) ○○○○○○××");
    EXPECT_EQ(label->text(), "出題数(8) ○○○○○○××");
    EXPECT_GT(label->width(), 105);
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->pos(), QPoint(16, 12));
    EXPECT_EQ(band(2).endBannerCaption()->text(), "Label2");
}

// Pixels on each edge of the card are white and pixels one step outside are yellow. Corner pixel
// (20,280) stays yellow because the corners are rounded.
TEST_F(WindowViewTest, Band2GetsAWhiteCardWithItsTexts) {
    showProblem(2, "0.2 X 4 =");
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

// Band 2's card covers rows 280 to 479. Redrawing it must change only that strip and leave rows 0
// to 279 (band 1) and 480 to 712 (band 3) identical.
TEST_F(WindowViewTest, DrawingBand2LeavesBands1And3Untouched) {
    showProblem(1, "17.6 X 8 =");
    showProblem(3, "1.36 X 7 =");
    const QImage before = canvas().image().copy();
    showProblem(2, "12.3 X 31 =");
    const QImage after = canvas().image();
    const qreal ratio = after.devicePixelRatio();
    // Rows are scaled by devicePixelRatio because the image is stored in device pixels; at a ratio
    // of 2, rows 280 to 480 become image rows 560 to 960.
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

// Showing a problem empties the answer box and makes it pink. The box's x position is the
// problem's advance width in the canvas lettering plus 160, and its y is 155 in band 1 and 595 in
// band 3.
TEST_F(WindowViewTest, AnswerBoxStandsRightOfTheProblemEmptyAndPink) {
    AnswerBox *box = band(1).answerBox();
    box->setText("3.4");
    showProblem(1, "0.2 X 6 =");
    const int left1 = onCanvas(box).x();
    EXPECT_EQ(left1, QFontMetrics(qt(look::kCanvasLettering)).horizontalAdvance("0.2 X 6 =") + 160);
    EXPECT_EQ(onCanvas(box).y(), 155);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 200, 200));

    showProblem(1, "43.6 X 623 =");
    EXPECT_GT(onCanvas(box).x(), left1 + 40);
    EXPECT_EQ(onCanvas(box).y(), 155);
    // The box sits on the card, clear of the problem's last glyph.
    EXPECT_EQ(inkIn(QRect(onCanvas(box).x() - 9, 160, 8, 32)), 0);
    EXPECT_GT(inkIn(QRect(150, 160, onCanvas(box).x() - 170, 32)), 100);

    showProblem(3, "43.6 X 623 =");
    EXPECT_EQ(onCanvas(band(3).answerBox()).y(), 595);
}

// The mark 40 pixels left of the problem, in red; its removal paints the
// square white again.
TEST_F(WindowViewTest, MarkShowsBesideTheProblemAndGoes) {
    // The square covers x 110 to 136 and y 380 to 406. A pixel counts as red when its red
    // component is above 200 and its green is below 100. After hideMark, the square holds no ink
    // again.
    showProblem(2, "0.2 X 4 =");
    const QRect square(110, 380, 27, 27);
    EXPECT_EQ(inkIn(square), 0);
    screen.showMark(n(2), drill::Verdict::Wrong);
    int red = 0;
    const testing::CanvasPicture drawn = canvas();
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            if (drawn.pixel(x, y).red() > 200 && drawn.pixel(x, y).green() < 100) ++red;
    EXPECT_GT(red, 20);
    screen.hideMark(n(2));
    EXPECT_EQ(inkIn(square), 0);
    EXPECT_GT(inkIn(QRect(150, 380, 100, 32)), 100) << "the problem stays";
}

// A lone CR and a CR LF pair each become one LF; text without breaks is kept as it is.
TEST(WindowViewMessage, LineBreaksAreKept) {
    EXPECT_EQ(WindowView::messageText("「ミルタナ」を終わります。\rみなさん　おわりましたか？"),
              "「ミルタナ」を終わります。\nみなさん　おわりましたか？");
    EXPECT_EQ(WindowView::messageText("a\r\nb\nc"), "a\nb\nc");
    EXPECT_EQ(WindowView::messageText("こたえをタイプしてください。"), "こたえをタイプしてください。");
}

// Answers the next message box with the button whose text starts so.
void answerNextBox(const QString &button, QString *title, QString *text) {
    // Runs inside showMessage's modal loop and clicks the first button whose text starts with the
    // prefix. ASSERT and FAIL inside the lambda return only from the lambda.
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *title = box->windowTitle();
        *text = box->text();
        for (QAbstractButton *b : box->buttons())
            if (b->text().startsWith(button)) return b->click();
        FAIL() << "no button " << button.toStdString();
    });
}

// Each box carries the title ミルタナ, CR in the message becomes LF, and the returned Reply matches
// the button that was pressed.
TEST_F(WindowViewTest, MessageBoxesAreModalAndReturnTheButtonPressed) {
    form.show();
    QString title, text;
    answerNextBox("OK", &title, &text);
    EXPECT_EQ(screen.showMessage("データ記録用フロッピーディスクをセットしてください。", drill::DrillView::Buttons::Ok),
              drill::DrillView::Reply::Ok);
    EXPECT_EQ(title, "ミルタナ");
    EXPECT_EQ(text, "データ記録用フロッピーディスクをセットしてください。");

    answerNextBox("はい", &title, &text);
    EXPECT_EQ(screen.showMessage("a\rb", drill::DrillView::Buttons::YesNo), drill::DrillView::Reply::Yes);
    EXPECT_EQ(text, "a\nb");
    answerNextBox("いいえ", &title, &text);
    EXPECT_EQ(screen.showMessage("a\rb", drill::DrillView::Buttons::YesNo), drill::DrillView::Reply::No);
    EXPECT_EQ(title, "ミルタナ");
}

} // namespace
} // namespace mirutana::ui
