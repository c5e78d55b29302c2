#include "DrillHarness.h"

namespace mirutana::testing {
namespace {

// Three pupils at one screen: each band's files, view and counts change
// only through its own controls.
class ThreeBands : public DrillHarness {
protected:
    void SetUp() override {
        clock.set(9, 0, 0);
        ASSERT_TRUE(signIn(1, "いち", 5));
        clock.set(9, 1, 0);
        ASSERT_TRUE(signIn(2, "に", 8));
        clock.set(9, 2, 0);
        ASSERT_TRUE(signIn(3, "さん", 10));
    }
    std::vector<std::string> lines(int b) { return recordLines(recordPath(b)); }
    std::vector<std::string> copies(int b) { return recordLines(copyPath(b)); }
    bool menuShown(int b) { return shown(b, drill::DrillView::Panel::LevelMenu); }
};

TEST_F(ThreeBands, InterleavedWorkKeepsEachBandToItself) {
    startLevel(1, 1);
    startLevel(3, 7);
    const auto start1 = state(1).startTime();
    clock.advance(30);
    startLevel(2, 10);
    EXPECT_EQ(state(1).startTime(), start1);

    // Band 1 types while band 3 checks: band 1's box stays as it is.
    type(1, "12");
    answer(3, wrongText(3));
    EXPECT_EQ(band(1).answer, "12");
    EXPECT_EQ(state(3).wrongCount(), 1);
    EXPECT_EQ(state(1).wrongCount(), 0);

    // Band 1's keys, previous-answer and check buttons act on band 1 alone.
    drill.clearAnswer(n(1));
    type(1, rightText(1));
    drill.recallPreviousAnswer(n(1));
    EXPECT_EQ(band(1).answer, "");
    type(1, rightText(1));
    drill.check(n(1));
    EXPECT_EQ(question(1), 2);
    EXPECT_EQ(question(3), 1);
    EXPECT_EQ(question(2), 1);

    // Band 1 leaves by its menu button while band 3 checked last.
    answer(3, rightText(3));
    drill.backToMenu(n(1));
    EXPECT_TRUE(menuShown(1));
    EXPECT_FALSE(menuShown(3));
    EXPECT_FALSE(menuShown(2));

    // Band 2 completes its set; band 3's goes on.
    for (int i = 0; i < 8; ++i) answer(2, rightText(2));
    EXPECT_TRUE(shown(2, drill::DrillView::Panel::PerfectBanner));
    EXPECT_FALSE(shown(3, drill::DrillView::Panel::PerfectBanner));
    EXPECT_FALSE(shown(1, drill::DrillView::Panel::PerfectBanner));
    EXPECT_EQ(question(3), 2);

    // Each file holds its own band's lines only, and the copy the same.
    const auto one = lines(1), two = lines(2), three = lines(3);
    EXPECT_EQ(one.front(), "ミルタナ 'いち'");
    EXPECT_EQ(two.front(), "ミルタナ 'に'");
    EXPECT_EQ(three.front(), "ミルタナ 'さん'");
    ASSERT_EQ(one.size(), 1u + 1u + 1u + 1u);
    EXPECT_TRUE(one[1].starts_with("レベル01,'スタート',"));
    EXPECT_TRUE(one[3].starts_with("レベル01,'メニューへもどる',"));
    ASSERT_EQ(two.size(), 1u + 1u + 8u + 1u);
    EXPECT_TRUE(two[1].starts_with("レベル10,'スタート',"));
    ASSERT_EQ(three.size(), 1u + 1u + 2u);
    EXPECT_TRUE(three[1].starts_with("レベル07,'スタート',"));
    EXPECT_NE(three[2].find("',×,"), std::string::npos);
    EXPECT_NE(three[3].find("',○,"), std::string::npos);
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(copies(b), lines(b)) << "band " << b;

    // The marks went to the band that checked.
    EXPECT_EQ(band(1).marks, std::vector<std::string>{"○"});
    EXPECT_EQ(band(3).marks, (std::vector<std::string>{"×", "○"}));
    EXPECT_EQ(band(2).marks.size(), 8u);
}

} // namespace
} // namespace mirutana::testing
