/*
 * Tests the keypad handlers, which are called directly through DrillHarness. Command6_Click takes
 * a key index from 0 to 29 and appends one digit to one band's answer. Command11_Click appends a
 * point and Command7_Click clears an answer; both take a 0-based band index. Text1_Click and
 * Picture8_Click react to clicks on the answer box and the sign-in panel. Each test reads answers,
 * colours and focus back through band() and state().
 */
#include "DrillHarness.h"

namespace mirutana::testing {
namespace {

using KeypadTest = DrillHarness;

// member is the index passed to Command6_Click, band the 1-based band expected to change, and
// digit the text expected to be appended.
struct KeyCase {
    int member;
    int band;
    const char *digit;
};

class DigitKeys : public DrillHarness, public ::testing::WithParamInterface<KeyCase> {};

// Every keypad reads 0 to 9 from the left: bands 2 and 3 number their keys
// backwards.
TEST_P(DigitKeys, AppendTheirDigitToTheirBandOnly) {
    const auto &c = GetParam();
    // Every band starts with "7", so the test shows both that the target band gained exactly one
    // digit and that the other bands kept their text.
    for (int b = 1; b <= 3; ++b) band(b).answer = "7";
    drill.Command6_Click(c.member);
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(band(b).answer, b == c.band ? std::string("7") + c.digit : "7");
}

// Each band is tested at both ends and in the middle; in band 2, member 15 counts back from 19 to
// give digit 4, and in band 3, member 23 counts back from 29 to give 6.
INSTANTIATE_TEST_SUITE_P(Members, DigitKeys,
                         ::testing::Values(KeyCase{0, 1, "0"}, KeyCase{9, 1, "9"}, KeyCase{4, 1, "4"},
                                           KeyCase{19, 2, "0"}, KeyCase{10, 2, "9"}, KeyCase{15, 2, "4"},
                                           KeyCase{29, 3, "0"}, KeyCase{20, 3, "9"}, KeyCase{23, 3, "6"}));

TEST_F(KeypadTest, KeysOutsideTheKeypadsAreIgnored) {
    // -1 and 30 lie just outside the range 0 to 29.
    drill.Command6_Click(-1);
    drill.Command6_Click(30);
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(band(b).answer, "");
}

// Index 1 addresses band 2; a point is appended even when one is already there, and clearing an
// empty box leaves it empty.
TEST_F(KeypadTest, PointAndClearTestNothing) {
    drill.Command11_Click(1);
    drill.Command11_Click(1);
    EXPECT_EQ(band(2).answer, "..");
    type(2, "1.2");
    EXPECT_EQ(band(2).answer, "..1.2");
    drill.Command7_Click(1);
    EXPECT_EQ(band(2).answer, "");
    drill.Command7_Click(1);
    EXPECT_EQ(band(2).answer, "");
}

TEST_F(KeypadTest, ThirtyDigitsStayWhole) {
    // Keys 20 to 29 cycle through digits 9 down to 0, so thirty presses build a 30-character text
    // that no length limit cuts.
    for (int i = 0; i < 30; ++i) drill.Command6_Click(20 + i % 10);
    EXPECT_EQ(band(3).answer, "987654321098765432109876543210");
}

TEST_F(KeypadTest, KeysIgnoreTheBandLastChecked) {
    state().CurrentBand = 3;
    drill.Command6_Click(1);
    EXPECT_EQ(band(1).answer, "1");
    EXPECT_EQ(band(3).answer, "");
    EXPECT_EQ(state().CurrentBand, 3);
}

// Two clicks on band 2's box turn only that box pink and leave its text alone; Picture8_Click(2)
// focuses band 3's name box.
TEST_F(KeypadTest, AnswerBoxAndSignInPanelClicks) {
    band(2).answer = "3.";
    drill.Text1_Click(1);
    drill.Text1_Click(1);
    EXPECT_EQ(band(2).answerBackground, colors::kAnswerPink);
    EXPECT_EQ(band(2).answer, "3.");
    EXPECT_EQ(band(1).answerBackground, colors::kWhite);

    drill.Picture8_Click(2);
    EXPECT_TRUE(band(3).nameFocused);
    EXPECT_FALSE(band(1).nameFocused);
}

} // namespace
} // namespace mirutana::testing
