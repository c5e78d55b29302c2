/*
 * Tests the MainScreen interface that Form1 exposes through screen(). Each test changes the form's
 * band widgets directly and reads the result back through the interface, or the other way round.
 * SetUp calls Form_Load before each test. Message boxes are answered by a zero-delay timer,
 * because showMessage blocks until a button is pressed.
 */
#include "ui/WidgetScreen.h"
#include "ui/AnswerBox.h"
#include "ui/ColorButton.h"
#include "ui/Form1.h"
#include "ui/PictureBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace mirutana {
namespace {

using Panel = MainScreen::Panel;

class WidgetScreenTest : public ::testing::Test {
protected:
    void SetUp() override { form.Form_Load(); }
    Form1 form;
    // A reference bound to the form's screen. It is declared after form, so form is already
    // constructed when the reference is initialised.
    MainScreen &screen = form.screen();
};

// Options 0, 1 and 2 give set sizes of 5, 8 and 10; 8 is the default. Clicking one option unchecks
// the others in the same band.
TEST_F(WidgetScreenTest, SetSizeFollowsTheSelectedOption) {
    EXPECT_EQ(screen.selectedSetSize(1), 8);
    form.band(1).setSizeOptions[0]->click();
    EXPECT_EQ(screen.selectedSetSize(1), 5);
    form.band(1).setSizeOptions[2]->click();
    EXPECT_EQ(screen.selectedSetSize(1), 10);
    EXPECT_FALSE(form.band(1).setSizeOptions[0]->isChecked());
    // The other bands keep their own choice.
    EXPECT_EQ(screen.selectedSetSize(2), 8);
    EXPECT_EQ(screen.selectedSetSize(3), 8);

    // Auto-exclusivity is turned off first, because an exclusive radio button cannot be unchecked.
    // With no option checked, selectedSetSize returns 0.
    for (QRadioButton *option : form.band(3).setSizeOptions) {
        option->setAutoExclusive(false);
        option->setChecked(false);
    }
    EXPECT_EQ(screen.selectedSetSize(3), 0);
}

// The form is shown and made the active window so that focusNameBox can actually move the keyboard
// focus.
TEST_F(WidgetScreenTest, NameBoxGivesItsTextAndTakesTheFocus) {
    form.show();
    QApplication::setActiveWindow(&form);
    form.band(2).nameBox->setText("さくら");
    EXPECT_EQ(screen.nameText(2), "さくら");
    EXPECT_EQ(screen.nameText(1), "");
    screen.focusNameBox(2);
    EXPECT_EQ(QApplication::focusWidget(), form.band(2).nameBox);
}

TEST_F(WidgetScreenTest, AnswerBoxIsEmptiedColouredAndMoved) {
    AnswerBox *box = form.band(3).answerBox;
    screen.setAnswerText(3, "12.5");
    EXPECT_EQ(box->text(), "12.5");
    EXPECT_EQ(screen.answerText(3), "12.5");
    screen.setAnswerBackground(3, colors::kAnswerPink);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 200, 200));
    screen.moveAnswerBox(3, 352, 595);
    EXPECT_EQ(box->pos(), QPoint(352, 595));
    EXPECT_EQ(box->size(), QSize(156, 44));
    screen.setAnswerText(3, "");
    EXPECT_EQ(screen.answerText(3), "");
}

// The answer box has input methods disabled and a Latin-only hint, while the name box keeps input
// methods enabled. Typed ASCII digits then arrive in the box unchanged.
TEST_F(WidgetScreenTest, AnswerBoxTakesAsciiDigitsWithoutTheInputMethod) {
    AnswerBox *box = form.band(1).answerBox;
    EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(box->inputMethodHints() & Qt::ImhLatinOnly);
    EXPECT_TRUE(form.band(1).nameBox->testAttribute(Qt::WA_InputMethodEnabled));

    form.show();
    screen.setWorkControlsVisible(1, true);
    QTest::keyClicks(box, "0.75");
    EXPECT_EQ(screen.answerText(1), "0.75");
}

TEST_F(WidgetScreenTest, PanelsAndWorkControlsShowAndHide) {
    screen.setPanelVisible(2, Panel::SignIn, false);
    EXPECT_TRUE(form.band(2).signIn->isHidden());
    screen.setPanelVisible(2, Panel::EndBanner, true);
    EXPECT_FALSE(form.band(2).endBanner->isHidden());
    screen.setPanelVisible(2, Panel::PerfectBanner, true);
    EXPECT_FALSE(form.band(2).perfectBanner->isHidden());
    screen.setPanelVisible(2, Panel::LevelMenu, false);
    EXPECT_TRUE(form.band(2).levelMenu->isHidden());

    screen.setWorkControlsVisible(1, true);
    const BandWidgets &w = form.band(1);
    for (QWidget *c : {static_cast<QWidget *>(w.keypad), static_cast<QWidget *>(w.answerBox),
                       static_cast<QWidget *>(w.checkButton), static_cast<QWidget *>(w.previousAnswer)})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_TRUE(form.band(2).keypad->isHidden());
    screen.setWorkControlsVisible(1, false);
    EXPECT_TRUE(w.keypad->isHidden());
    EXPECT_FALSE(w.menuButton->isHidden()) << "the band's menu button is never hidden";
}

// The label is resized to its sizeHint, so a long caption widens it past 105 pixels while its
// position stays at (16,12). Band 2 keeps its default text.
TEST_F(WidgetScreenTest, BannerCaptionSizesItsLabel) {
    QLabel *label = form.band(1).caption;
    screen.setBannerCaption(1, "出題数(8) ○○○○○○××");
    EXPECT_EQ(label->text(), "出題数(8) ○○○○○○××");
    EXPECT_GT(label->width(), 105);
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->pos(), QPoint(16, 12));
    EXPECT_EQ(form.band(2).caption->text(), "Label2");
}

// messageText turns a lone CR and a CR LF pair each into one LF and leaves text without breaks as
// it is.
TEST(WidgetScreenMessage, LineBreaksAreKept) {
    EXPECT_EQ(WidgetScreen::messageText("「ミルタナ」を終わります。\rみなさん　おわりましたか？"),
              "「ミルタナ」を終わります。\nみなさん　おわりましたか？");
    EXPECT_EQ(WidgetScreen::messageText("a\r\nb\nc"), "a\nb\nc");
    EXPECT_EQ(WidgetScreen::messageText("こたえをタイプしてください。"), "こたえをタイプしてください。");
}

// Answers the next message box with the button whose text starts so.
void answerNextBox(const QString &button, QString *title, QString *text) {
    // Runs once showMessage's modal loop is spinning. ASSERT and FAIL inside the lambda return
    // only from the lambda. The first button whose text starts with the given prefix is clicked,
    // which closes the box and lets showMessage return.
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

// Every box carries the title ミルタナ. The returned Reply must match the button that answerNextBox
// pressed.
TEST_F(WidgetScreenTest, MessageBoxesAreModalAndReturnTheButtonPressed) {
    form.show();
    QString title, text;
    answerNextBox("OK", &title, &text);
    EXPECT_EQ(screen.showMessage("データ記録用フロッピーディスクをセットしてください。", MainScreen::Buttons::Ok),
              MainScreen::Reply::Ok);
    EXPECT_EQ(title, "ミルタナ");
    EXPECT_EQ(text, "データ記録用フロッピーディスクをセットしてください。");

    answerNextBox("はい", &title, &text);
    EXPECT_EQ(screen.showMessage("a\rb", MainScreen::Buttons::YesNo), MainScreen::Reply::Yes);
    EXPECT_EQ(text, "a\nb");
    answerNextBox("いいえ", &title, &text);
    EXPECT_EQ(screen.showMessage("a\rb", MainScreen::Buttons::YesNo), MainScreen::Reply::No);
    EXPECT_EQ(title, "ミルタナ");
}

} // namespace
} // namespace mirutana
