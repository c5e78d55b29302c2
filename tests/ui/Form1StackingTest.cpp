/*
 * Checks which control a click would reach on the canvas as band panels are shown and hidden
 * through MainScreen. At start each band's sign-in panel covers its level menu and work controls.
 * The level menu covers the work controls without hiding them, and the end banner lies over the
 * perfect banner, which lies over the menu. Each check reads the topmost child of the canvas at a
 * control's centre.
 */
#include "ui/AnswerBox.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/Form1.h"
#include "ui/PictureBox.h"

#include <gtest/gtest.h>

namespace mirutana {
namespace {

using Panel = MainScreen::Panel;

// Which control a click at a canvas point would reach.
class Form1Stacking : public ::testing::Test {
protected:
    void SetUp() override {
        form.Form_Load();
        // childAt only finds visible children, so the window must be shown for the hit tests to
        // work.
        form.show();
    }

    // The uppermost control of the band at the centre of a control.
    const QWidget *seenAt(const QWidget *w) {
        return form.canvas().childAt(w->mapTo(&form.canvas(), w->rect().center()));
    }
    // A hit counts for a control when it lands on the control itself or on any of its descendants,
    // such as a button inside a panel; a null hit never counts.
    static bool within(const QWidget *hit, const QWidget *owner) {
        return hit && (hit == owner || owner->isAncestorOf(hit));
    }

    Form1 form;
    // Bound after form is built, since members are initialised in declaration order.
    MainScreen &screen = form.screen();
};

TEST_F(Form1Stacking, AtStartOnlyTheSignInPanelIsSeen) {
    for (int b = 1; b <= 3; ++b) {
        const BandWidgets &w = form.band(b);
        EXPECT_TRUE(within(seenAt(w.levelMenu), w.signIn));
        EXPECT_TRUE(within(seenAt(w.menuButton), w.signIn)) << "the menu button is shown but covered";
        EXPECT_FALSE(w.menuButton->isHidden());
    }
}

TEST_F(Form1Stacking, HidingTheSignInPanelUncoversTheLevelMenu) {
    const BandWidgets &w = form.band(2);
    screen.setPanelVisible(2, Panel::SignIn, false);
    EXPECT_TRUE(within(seenAt(w.levelMenu), w.levelMenu));
    EXPECT_TRUE(within(seenAt(w.levelButtons[7]), w.levelButtons[7]));
    // The other bands are unchanged.
    EXPECT_TRUE(within(seenAt(form.band(1).levelMenu), form.band(1).signIn));
    EXPECT_TRUE(within(seenAt(form.band(3).levelMenu), form.band(3).signIn));
}

TEST_F(Form1Stacking, TheLevelMenuCoversTheWorkControlsWhichStayShown) {
    const BandWidgets &w = form.band(3);
    screen.setPanelVisible(3, Panel::SignIn, false);
    screen.setWorkControlsVisible(3, true);
    screen.setPanelVisible(3, Panel::LevelMenu, false);
    for (const QWidget *c : {static_cast<QWidget *>(w.checkButton), static_cast<QWidget *>(w.answerBox),
                             static_cast<QWidget *>(w.menuButton), static_cast<QWidget *>(w.previousAnswer),
                             static_cast<QWidget *>(w.digitKeys[5])})
        EXPECT_TRUE(within(seenAt(c), c)) << c->objectName().toStdString();

    screen.setPanelVisible(3, Panel::LevelMenu, true);
    for (const QWidget *c : {static_cast<QWidget *>(w.checkButton), static_cast<QWidget *>(w.answerBox),
                             static_cast<QWidget *>(w.menuButton), static_cast<QWidget *>(w.digitKeys[5])}) {
        EXPECT_TRUE(within(seenAt(c), w.levelMenu)) << c->objectName().toStdString();
        // Covered is not hidden: the work controls keep isVisible true under the menu.
        EXPECT_TRUE(c->isVisible());
    }
}

TEST_F(Form1Stacking, BannersLieOverTheLevelMenuEndBannerOnTop) {
    const BandWidgets &w = form.band(1);
    screen.setPanelVisible(1, Panel::SignIn, false);
    screen.setPanelVisible(1, Panel::PerfectBanner, true);
    // Band 1's first level button is the probe point for whichever panel is on top.
    EXPECT_TRUE(within(seenAt(w.levelButtons[0]), w.perfectBanner));
    screen.setPanelVisible(1, Panel::EndBanner, true);
    EXPECT_TRUE(within(seenAt(w.levelButtons[0]), w.endBanner));
    // Hiding the top banner uncovers the one below, then the menu.
    screen.setPanelVisible(1, Panel::EndBanner, false);
    EXPECT_TRUE(within(seenAt(w.levelButtons[0]), w.perfectBanner));
    screen.setPanelVisible(1, Panel::PerfectBanner, false);
    EXPECT_TRUE(within(seenAt(w.levelButtons[0]), w.levelButtons[0]));
}

// Showing the sign-in panel again must not raise it above an end banner already up in the same
// band.
TEST_F(Form1Stacking, ShowingThePanelAgainKeepsItsPlaceBelowTheBanners) {
    const BandWidgets &w = form.band(2);
    screen.setPanelVisible(2, Panel::EndBanner, true);
    screen.setPanelVisible(2, Panel::SignIn, false);
    screen.setPanelVisible(2, Panel::SignIn, true);
    EXPECT_TRUE(within(seenAt(w.signIn), w.endBanner));
}

} // namespace
} // namespace mirutana
