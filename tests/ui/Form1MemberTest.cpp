/*
 * Checks the signals Form1 emits for clicks, each carrying the index a control has within its
 * control array. It also checks the static maps between the thirty digit keys and their band and
 * digit. Spies watch the form's signals while controls are clicked directly. The last check is
 * that the quit and record-viewer buttons stay inert until handlers are set.
 */
#include "ui/AnswerBox.h"
#include "ui/ColorButton.h"
#include "ui/Form1.h"
#include "ui/PictureBox.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace mirutana {
namespace {

class Form1Members : public ::testing::Test {
protected:
    void SetUp() override { form.Form_Load(); }
    Form1 form;
};

TEST_F(Form1Members, DigitKeysReportTheirMemberOfTheThirty) {
    struct Case {
        int band, digit, member;
    };
    // In these cases band 1 counts up from member 0, while bands 2 and 3 count down from 19 and
    // 29: band 3 key 4 is 29 − 4 = 25.
    const Case cases[] = {{1, 0, 0}, {1, 9, 9}, {2, 7, 12}, {2, 0, 19}, {2, 9, 10}, {3, 0, 29}, {3, 9, 20}, {3, 4, 25}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "band " << c.band << " digit " << c.digit);
        // A fresh spy per case, so a count of 1 means this click alone emitted command6Clicked.
        QSignalSpy spy(&form, &Form1::command6Clicked);
        form.band(c.band).digitKeys[c.digit]->click();
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toInt(), c.member);
        EXPECT_EQ(Form1::digitMember(c.band, c.digit), c.member);
    }
}

TEST(DigitMembers, EveryMemberTurnsBackIntoItsBandAndDigit) {
    std::set<int> seen;
    for (int band = 1; band <= 3; ++band)
        for (int digit = 0; digit <= 9; ++digit) {
            const int m = Form1::digitMember(band, digit);
            seen.insert(m);
            EXPECT_EQ(Form1::bandOfDigitMember(m), band) << m;
            EXPECT_EQ(Form1::digitOfMember(m), digit) << m;
        }
    // Thirty distinct members from 0 to 29, each mapping back, means the numbering fills 0–29 with
    // no gaps or repeats.
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 29);
}

TEST_F(Form1Members, EveryBandControlReportsItsMemberIndex) {
    using Pick = std::function<QAbstractButton *(const BandWidgets &)>;
    struct Case {
        const char *name;
        Pick control;
        // A pointer to the signal lets one loop spy on a different signal for each row.
        void (Form1::*signal)(int);
    };
    const Case cases[] = {
        {"Command19", [](const BandWidgets &w) { return w.startButton; }, &Form1::command19Clicked},
        {"Command18", [](const BandWidgets &w) { return w.menuButton; }, &Form1::command18Clicked},
        {"Command2", [](const BandWidgets &w) { return w.endMenuButton; }, &Form1::command2Clicked},
        {"Command10", [](const BandWidgets &w) { return w.perfectMenuButton; }, &Form1::command10Clicked},
        {"Command11", [](const BandWidgets &w) { return w.pointKey; }, &Form1::command11Clicked},
        {"Command7", [](const BandWidgets &w) { return w.clearKey; }, &Form1::command7Clicked},
        {"Command5", [](const BandWidgets &w) { return w.checkButton; }, &Form1::command5Clicked},
        {"Command21", [](const BandWidgets &w) { return w.previousAnswer; }, &Form1::command21Clicked},
    };
    for (const Case &c : cases)
        for (int band = 1; band <= 3; ++band) {
            SCOPED_TRACE(testing::Message() << c.name << " band " << band);
            QSignalSpy spy(&form, c.signal);
            c.control(form.band(band))->click();
            ASSERT_EQ(spy.count(), 1);
            // These signals carry the zero-based band, one less than the number form.band takes.
            EXPECT_EQ(spy.at(0).at(0).toInt(), band - 1);
        }
}

TEST_F(Form1Members, LevelButtonsReportLevelAndMember) {
    QSignalSpy spy(&form, &Form1::levelClicked);
    for (int band = 1; band <= 3; ++band)
        for (int level = 1; level <= 10; ++level) form.band(band).levelButtons[level - 1]->click();
    ASSERT_EQ(spy.count(), 30);
    for (int i = 0; i < 30; ++i) {
        // Clicks ran band by band and level by level, so entry 17 is level 8 of band index 1.
        EXPECT_EQ(spy.at(i).at(0).toInt(), i % 10 + 1);
        EXPECT_EQ(spy.at(i).at(1).toInt(), i / 10);
    }
}

TEST_F(Form1Members, ClicksOnTheSignInPanelAndAnswerBoxReportTheirMember) {
    form.show();
    // Showing band 2's work controls and hiding the panels over them makes its answer box
    // reachable by a real mouse click.
    form.screen().setWorkControlsVisible(2, true);
    form.screen().setPanelVisible(2, MainScreen::Panel::SignIn, false);
    form.screen().setPanelVisible(2, MainScreen::Panel::LevelMenu, false);

    QSignalSpy panel(&form, &Form1::picture8Clicked);
    QTest::mouseClick(form.band(3).signIn, Qt::LeftButton, {}, QPoint(20, 180));
    ASSERT_EQ(panel.count(), 1);
    EXPECT_EQ(panel.at(0).at(0).toInt(), 2);

    QSignalSpy box(&form, &Form1::text1Clicked);
    QTest::mouseClick(form.band(2).answerBox, Qt::LeftButton);
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.at(0).at(0).toInt(), 1);
}

// Clicks before the handlers are set must do nothing; only the later ones count, giving one quit
// and two viewer openings.
TEST_F(Form1Members, QuitAndRecordViewerDoNothingUntilPluggedIn) {
    form.command8()->click();
    form.command20()->click();
    int quits = 0, viewers = 0;
    form.setQuitHandler([&] { ++quits; });
    form.setRecordViewerHandler([&] { ++viewers; });
    form.command8()->click();
    form.command20()->click();
    form.command20()->click();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(viewers, 2);
}

} // namespace
} // namespace mirutana
