/*
 * Checks the stacking order of a band's panels by asking the canvas which child widget a click at
 * a control's centre would reach. The expected order, from bottom to top, is: the work controls,
 * then the level menu, then the sign-in panel, then the perfect banner, then the end banner.
 * Panels are toggled through BandPanel::showPanel, and each hit is matched against the widget
 * expected to own it. Each band is checked on its own, and a change to one band must leave the
 * others as they were.
 */
#include "ui/AnswerBox.h"
#include "ui/BandPanel.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/MainWindow.h"
#include "ui/PictureBox.h"

#include <gtest/gtest.h>

namespace mirutana::ui {
namespace {

using Panel = drill::DrillView::Panel;

// Which control a click at a canvas point would reach.
class BandPanelStacking : public ::testing::Test {
protected:
    // The window is laid out and shown before any probe, since childAt finds only visible
    // children.
    void SetUp() override {
        form.place();
        form.show();
    }

    // The uppermost control of the band at the centre of a control.
    const QWidget *seenAt(const QWidget *w) {
        // The centre is mapped into canvas coordinates; childAt returns the innermost visible
        // widget there, so a covered control yields a widget of whatever lies over it.
        return form.canvas().childAt(w->mapTo(&form.canvas(), w->rect().center()));
    }
    // A hit belongs to owner if it is owner or any descendant, e.g. a level button inside the
    // level menu panel; a null hit, meaning bare canvas, never counts.
    static bool within(const QWidget *hit, const QWidget *owner) {
        return hit && (hit == owner || owner->isAncestorOf(hit));
    }

    // The panels of a band, as the drill's view works them.
    struct Band {
        BandPanel &p;
        PictureBox *signIn, *levelMenu, *endBanner, *perfectBanner;
        ColorButton *menuButton, *checkButton, *previousAnswer, *digit5, *level1, *level8;
        AnswerBox *answerBox;
    };
    // b is a band from 1 to 3; the struct only holds pointers into that band's panel, so it stays
    // valid as long as the form does.
    Band band(int b) {
        BandPanel &p = form.bandPanel(drill::BandNumber(b));
        return {p,
                p.panel(Panel::SignIn),
                p.panel(Panel::LevelMenu),
                p.panel(Panel::EndBanner),
                p.panel(Panel::PerfectBanner),
                p.menuButton(),
                p.checkButton(),
                p.previousAnswerButton(),
                p.digitKey(5),
                p.levelButton(1),
                p.levelButton(8),
                p.answerBox()};
    }
    void show(int b, Panel panel, bool shown) { form.bandPanel(drill::BandNumber(b)).showPanel(panel, shown); }

    MainWindow form;
};

TEST_F(BandPanelStacking, AtStartOnlyTheSignInPanelIsSeen) {
    for (int b = 1; b <= 3; ++b) {
        const Band w = band(b);
        EXPECT_TRUE(within(seenAt(w.levelMenu), w.signIn));
        // The message shows only on failure: the button is not hidden, yet the sign-in panel takes
        // the click.
        EXPECT_TRUE(within(seenAt(w.menuButton), w.signIn)) << "the menu button is shown but covered";
        EXPECT_FALSE(w.menuButton->isHidden());
    }
}

TEST_F(BandPanelStacking, HidingTheSignInPanelUncoversTheLevelMenu) {
    const Band w = band(2);
    show(2, Panel::SignIn, false);
    EXPECT_TRUE(within(seenAt(w.levelMenu), w.levelMenu));
    EXPECT_TRUE(within(seenAt(w.level8), w.level8));
    // The other bands are unchanged.
    EXPECT_TRUE(within(seenAt(band(1).levelMenu), band(1).signIn));
    EXPECT_TRUE(within(seenAt(band(3).levelMenu), band(3).signIn));
}

TEST_F(BandPanelStacking, TheLevelMenuCoversTheWorkControlsWhichStayShown) {
    const Band w = band(3);
    show(3, Panel::SignIn, false);
    w.p.showWorkControls(true);
    show(3, Panel::LevelMenu, false);
    for (const QWidget *c : {static_cast<QWidget *>(w.checkButton), static_cast<QWidget *>(w.answerBox),
                             static_cast<QWidget *>(w.menuButton), static_cast<QWidget *>(w.previousAnswer),
                             static_cast<QWidget *>(w.digit5)})
        EXPECT_TRUE(within(seenAt(c), c)) << c->objectName().toStdString();

    // With the level menu shown again, every work control still reports isVisible, so covering
    // happens by stacking, not by hiding.
    show(3, Panel::LevelMenu, true);
    for (const QWidget *c : {static_cast<QWidget *>(w.checkButton), static_cast<QWidget *>(w.answerBox),
                             static_cast<QWidget *>(w.menuButton), static_cast<QWidget *>(w.digit5)}) {
        EXPECT_TRUE(within(seenAt(c), w.levelMenu)) << c->objectName().toStdString();
        EXPECT_TRUE(c->isVisible());
    }
}

TEST_F(BandPanelStacking, BannersLieOverTheLevelMenuEndBannerOnTop) {
    const Band w = band(1);
    show(1, Panel::SignIn, false);
    show(1, Panel::PerfectBanner, true);
    // The level 1 button's centre lies under both banners, so one probe point shows which layer is
    // uppermost.
    EXPECT_TRUE(within(seenAt(w.level1), w.perfectBanner));
    show(1, Panel::EndBanner, true);
    EXPECT_TRUE(within(seenAt(w.level1), w.endBanner));
    // Hiding the top banner uncovers the one below, then the menu.
    show(1, Panel::EndBanner, false);
    EXPECT_TRUE(within(seenAt(w.level1), w.perfectBanner));
    show(1, Panel::PerfectBanner, false);
    EXPECT_TRUE(within(seenAt(w.level1), w.level1));
}

// Hiding and reshowing the sign-in panel must not raise it above a banner shown earlier, so the
// end banner still takes the hit at the panel's centre.
TEST_F(BandPanelStacking, ShowingThePanelAgainKeepsItsPlaceBelowTheBanners) {
    const Band w = band(2);
    show(2, Panel::EndBanner, true);
    show(2, Panel::SignIn, false);
    show(2, Panel::SignIn, true);
    EXPECT_TRUE(within(seenAt(w.signIn), w.endBanner));
}

} // namespace
} // namespace mirutana::ui
