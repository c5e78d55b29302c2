#include "fakes/TempFolder.h"
#include "reliability/RecordShape.h"
#include "reliability/WindowHarness.h"
#include "ui/AnswerBox.h"
#include "ui/PictureBox.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace mirutana::testing {
namespace {

// A window of its own for each case.
struct Desk {
    Desk() : w(tmp.path()) {
        QApplication::setActiveWindow(&w.window);
        w.clock.set(10, 0, 0);
    }
    QWidget *focus() { return w.window.focusWidget(); }
    QWidget *answerBox(int band) { return w.panel(band).answerBox(); }
    QWidget *nameBox(int band) { return w.panel(band).nameBox(); }
    void clickInto(QWidget *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5)); }
    // A key as the keyboard sends it: to whatever holds the focus.
    void press(Qt::Key key) { QTest::keyClick(focus() != nullptr ? focus() : &w.window, key); }
    std::size_t lines(int band) { return RecordShape::of(w.recordFile(band)).lines.size(); }
    void finishSet(int band) {
        while (!w.shown(WindowHarness::member("perfectBanner", band - 1))) w.answer(band, w.rightText(band));
    }

    TempFolder tmp;
    WindowHarness w;
};

TEST(BandFocus, NoButtonEverTakesTheKeyboard) {
    Desk d;
    const auto buttons = d.w.window.findChildren<QAbstractButton *>();
    ASSERT_GT(buttons.size(), 90);
    for (const QAbstractButton *b : buttons) EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
    for (const BandNumber band : BandNumber::all()) {
        EXPECT_EQ(d.w.window.bandPanel(band).answerBox()->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(d.w.window.bandPanel(band).nameBox()->focusPolicy(), Qt::ClickFocus);
    }
}

// Where the keyboard is after each change of a band's panels.
TEST(BandFocus, AfterEveryPanelChange) {
    using Step = std::function<void(Desk &)>;
    using Expect = std::function<QWidget *(Desk &)>;
    const Expect nowhere = [](Desk &) -> QWidget * { return nullptr; };
    const auto answerBoxOf = [](int band) -> Expect { return [band](Desk &d) { return d.answerBox(band); }; };
    const struct {
        const char *what;
        Step steps;
        Expect expected;
    } cases[] = {
        {"a click on band 3's sign-in panel",
         [](Desk &d) {
             QTest::mouseClick(d.w.panel(3).panel(DrillView::Panel::SignIn), Qt::LeftButton, {}, QPoint(20, 190));
         },
         [](Desk &d) { return d.nameBox(3); }},
        {"band 1 signs in from its name box: not into band 2's",
         [](Desk &d) {
             d.clickInto(d.nameBox(1));
             d.w.signIn(1, "a");
         },
         nowhere},
        {"band 2 starts a level with the keyboard free",
         [](Desk &d) {
             d.w.signIn(2, "b");
             d.w.startLevel(2, 3);
         },
         answerBoxOf(2)},
        {"band 1 starts a level while band 2 has the keyboard",
         [](Desk &d) {
             d.w.signIn(2, "b");
             d.w.startLevel(2, 3);
             d.w.signIn(1, "a");
             d.w.startLevel(1, 4);
         },
         answerBoxOf(2)},
        {"band 2 goes back to its menu: the box is covered",
         [](Desk &d) {
             d.w.signIn(2, "b");
             d.w.startLevel(2, 3);
             d.w.menu(2);
         },
         nowhere},
        {"band 2's set ends under its banner, which it closes",
         [](Desk &d) {
             d.w.signIn(2, "b");
             d.w.startLevel(2, 1);
             d.finishSet(2);
             EXPECT_EQ(d.focus(), nullptr);
             d.w.click(WindowHarness::member("perfectBannerMenuButton", 1));
         },
         nowhere},
        {"band 2's set ends while band 1's pupil types",
         [](Desk &d) {
             d.w.signIn(1, "a");
             d.w.startLevel(1, 4);
             d.w.signIn(2, "b");
             d.w.startLevel(2, 1);
             d.clickInto(d.answerBox(1));
             d.finishSet(2);
         },
         answerBoxOf(1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Desk d;
        c.steps(d);
        EXPECT_EQ(d.focus(), c.expected(d));
    }
}

// Band 2 signed in, started a level and typed 7; then band 1 started a
// level. Space and Return act on band 1's box, where the keyboard now is:
// band 2's record stays as it was.
TEST(BandFocus, KeysNeverReachAnotherBandsCheck) {
    Desk d;
    d.w.signIn(2, "b");
    d.w.startLevel(2, 2);
    d.w.type(2, "7");
    d.clickInto(d.nameBox(1));
    d.w.signIn(1, "a");
    d.w.startLevel(1, 2);
    const std::size_t before = d.lines(2);
    d.press(Qt::Key_Space);
    d.press(Qt::Key_Return);
    EXPECT_EQ(d.lines(2), before);
    EXPECT_EQ(d.w.answerBox(2), "7");
    // The blank went into band 1's own box and was judged there.
    EXPECT_NE(RecordShape::of(d.w.recordFile(1)).lines.back().find("',' ',×,"), std::string::npos);
}

// Return in an answer box checks that band's answer; in a name box it
// signs the band in.
TEST(BandFocus, ReturnChecksTheBoxTypedInLast) {
    Desk d;
    d.clickInto(d.nameBox(3));
    d.w.panel(3).nameBox()->setText("はな");
    d.press(Qt::Key_Return);
    EXPECT_FALSE(d.w.shown(WindowHarness::member("signInPanel", 2)));
    EXPECT_EQ(d.w.state(3).recordPaths().record.find(d.w.recordFolder() + "はな_"), 0u);
    d.w.startLevel(3, 2);
    d.w.signIn(1, "a");
    d.w.startLevel(1, 2);
    d.clickInto(d.answerBox(3));
    QTest::keyClicks(d.focus(), QString::fromStdString(d.w.rightText(3)));
    d.press(Qt::Key_Return);
    EXPECT_EQ(d.w.question(3), 2);
    EXPECT_EQ(d.w.question(1), 1);
}

} // namespace
} // namespace mirutana::testing
