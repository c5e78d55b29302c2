/*
 * Keypad tests on three bands signed in and working at level 2: each band's digit, point and clear
 * keys and clicks must change only that band's view, and the answer box takes any text without
 * checking it.
 */
#include "DrillHarness.h"

namespace mirutana::testing {
namespace {

// Every band works on a problem, so that its keypad is there.
class KeypadTest : public DrillHarness {
protected:
    // The highlight is cleared so that the click test can see clickAnswerBox set it again.
    void SetUp() override {
        for (int b = 1; b <= 3; ++b) {
            ASSERT_TRUE(signIn(b, "k" + std::to_string(b)));
            startLevel(b, 2);
            band(b).highlighted = false;
        }
    }
};

// Each band's keys reach its own answer box only.
TEST_F(KeypadTest, DigitsGoToTheirBandOnly) {
    for (int b = 1; b <= 3; ++b) band(b).answer = "7";
    // Band 2 is pressed twice around band 3, so each band's keys must keep their own order: "7"
    // then 9 then 0.
    const struct { int band, digit; } presses[] = {{1, 0}, {2, 9}, {3, 4}, {2, 0}};
    for (const auto &p : presses) drill.pressDigit(n(p.band), p.digit);
    EXPECT_EQ(band(1).answer, "70");
    EXPECT_EQ(band(2).answer, "790");
    EXPECT_EQ(band(3).answer, "74");
}

// Digits below 0 or above 9 leave the answer as it was.
TEST_F(KeypadTest, KeysOutsideTheKeypadsAreIgnored) {
    drill.pressDigit(n(1), -1);
    drill.pressDigit(n(1), 10);
    EXPECT_EQ(band(1).answer, "");
}

TEST_F(KeypadTest, PointAndClearTestNothing) {
    drill.pressPoint(n(2));
    drill.pressPoint(n(2));
    EXPECT_EQ(band(2).answer, "..");
    type(2, "1.2");
    EXPECT_EQ(band(2).answer, "..1.2");
    drill.clearAnswer(n(2));
    EXPECT_EQ(band(2).answer, "");
    drill.clearAnswer(n(2));
    EXPECT_EQ(band(2).answer, "");
}

// 9 - i % 10 counts 9 down to 0 three times; all 30 digits must stay.
TEST_F(KeypadTest, ThirtyDigitsStayWhole) {
    for (int i = 0; i < 30; ++i) drill.pressDigit(n(3), 9 - i % 10);
    EXPECT_EQ(band(3).answer, "987654321098765432109876543210");
}

TEST_F(KeypadTest, AnswerBoxAndSignInPanelClicks) {
    band(2).answer = "3.";
    drill.clickAnswerBox(n(2));
    EXPECT_TRUE(band(2).highlighted);
    EXPECT_EQ(band(2).answer, "3.");
    EXPECT_FALSE(band(1).highlighted);
}

using SignInPanelTest = DrillHarness;

// Without SetUp's sign-in the sign-in panel is showing, so a click focuses the name field of band
// 3 only.
TEST_F(SignInPanelTest, ClickLetsThePupilTypeTheName) {
    drill.clickSignInPanel(n(3));
    EXPECT_TRUE(band(3).nameFocused);
    EXPECT_FALSE(band(1).nameFocused);
}

} // namespace
} // namespace mirutana::testing
