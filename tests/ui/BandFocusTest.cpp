#include "fakes/TempFolder.h"
#include "reliability/RecordShape.h"
#include "reliability/WindowHarness.h"
#include "ui/AnswerBox.h"
#include "ui/PictureBox.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <vector>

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
    for (const drill::BandNumber band : drill::BandNumber::all()) {
        EXPECT_EQ(d.w.window.bandPanel(band).answerBox()->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(d.w.window.bandPanel(band).nameBox()->focusPolicy(), Qt::ClickFocus);
    }
}

// Every order in which two bands sign in, start a level and leave their work
// by the menu or through a banner, band 1 clicking its answer box on the
// way: the keyboard is in an answer box only after a click in it, and stays
// there until that box is covered. A level start or a new problem never
// brings it into a band.
TEST(BandFocus, EveryOrderInTwoBands) {
    enum class Step { SignIn, Level, Click, Menu, Banner };
    const auto run = [](Desk &d, int band, Step step, int &owner) {
        switch (step) {
        case Step::SignIn:
            d.clickInto(d.nameBox(band));
            d.w.signIn(band, band == 1 ? "a" : "c");
            owner = 0;
            break;
        case Step::Level:
            d.w.startLevel(band, 1);
            break;
        case Step::Click:
            d.clickInto(d.answerBox(band));
            owner = band;
            break;
        case Step::Menu:
            d.w.menu(band);
            if (owner == band) owner = 0;
            break;
        case Step::Banner:
            d.finishSet(band);
            d.w.click(WindowHarness::member("perfectBannerMenuButton", band - 1));
            if (owner == band) owner = 0;
            break;
        }
    };
    int orders = 0;
    for (const Step end1 : {Step::Menu, Step::Banner}) {
        for (const Step end3 : {Step::Menu, Step::Banner}) {
            const std::vector<Step> band1{Step::SignIn, Step::Level, Step::Click, end1};
            const std::vector<Step> band3{Step::SignIn, Step::Level, end3};
            // Each order is a choice of the places of band 3's steps.
            const std::size_t total = band1.size() + band3.size();
            for (unsigned mask = 0; mask < (1u << total); ++mask) {
                if (static_cast<std::size_t>(std::popcount(mask)) != band3.size()) continue;
                ++orders;
                Desk d;
                int owner = 0;
                std::size_t i1 = 0, i3 = 0;
                std::string trace;
                for (std::size_t k = 0; k < total; ++k) {
                    const bool third = (mask >> k) & 1u;
                    const int band = third ? 3 : 1;
                    const Step step = third ? band3[i3++] : band1[i1++];
                    trace += std::to_string(band) + ":" + std::to_string(static_cast<int>(step)) + " ";
                    run(d, band, step, owner);
                    EXPECT_EQ(d.focus(), owner == 0 ? nullptr : d.answerBox(owner)) << trace;
                }
                // The keyboard's keys go where the focus is, or nowhere.
                const std::size_t lines1 = d.lines(1), lines3 = d.lines(3);
                const std::string box1 = d.w.answerBox(1), box3 = d.w.answerBox(3);
                d.press(Qt::Key_5);
                d.press(Qt::Key_Return);
                EXPECT_EQ(d.lines(1), lines1) << trace;
                EXPECT_EQ(d.lines(3), lines3) << trace;
                EXPECT_EQ(d.w.answerBox(1), box1) << trace;
                EXPECT_EQ(d.w.answerBox(3), box3) << trace;
            }
        }
    }
    EXPECT_EQ(orders, 4 * 35);
}

// Where the keyboard is after a change of a band's panels that no click
// in an answer box came before.
TEST(BandFocus, AfterPanelChanges) {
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
             QTest::mouseClick(d.w.panel(3).panel(drill::DrillView::Panel::SignIn), Qt::LeftButton, {},
                               QPoint(20, 190));
         },
         [](Desk &d) { return d.nameBox(3); }},
        {"band 1 signs in from its name box: not into band 2's",
         [](Desk &d) {
             d.clickInto(d.nameBox(1));
             d.w.signIn(1, "a");
         },
         nowhere},
        {"band 2's box clicked, then band 2's next problem",
         [](Desk &d) {
             d.w.signIn(2, "b");
             d.w.startLevel(2, 3);
             d.clickInto(d.answerBox(2));
             d.w.answer(2, d.w.rightText(2));
         },
         answerBoxOf(2)},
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
// level. Nobody clicked an answer box, so Space and Return act nowhere:
// both records stay as they were, until band 1's pupil clicks its box.
TEST(BandFocus, KeysNeverReachAnotherBandsCheck) {
    Desk d;
    d.w.signIn(2, "b");
    d.w.startLevel(2, 2);
    d.w.type(2, "7");
    d.clickInto(d.nameBox(1));
    d.w.signIn(1, "a");
    d.w.startLevel(1, 2);
    const std::size_t before1 = d.lines(1), before2 = d.lines(2);
    d.press(Qt::Key_Space);
    d.press(Qt::Key_Return);
    EXPECT_EQ(d.lines(1), before1);
    EXPECT_EQ(d.lines(2), before2);
    EXPECT_EQ(d.w.answerBox(2), "7");
    d.clickInto(d.answerBox(1));
    d.press(Qt::Key_Space);
    d.press(Qt::Key_Return);
    EXPECT_EQ(d.lines(2), before2);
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
