#include "DrillHarness.h"

namespace mirutana::testing {
namespace {

constexpr const char *kMenuLine = "レベル01,'メニューへもどる','";

// Presses and keys that a front end hands to the drill where the band
// cannot take them: the box under a banner or the level menu still has the
// keyboard, or a key comes while the band's mark shows. Keys are typed as
// the page types them, by the drill.
class StrayPresses : public DrillHarness {
protected:
    explicit StrayPresses(bool timersAtOnce = true) : DrillHarness(timersAtOnce) {}

    void typeKeys(int b, const std::string &text) {
        for (const char c : text)
            drill.typeKey(n(b), drill::TypedKey::typing(std::string(1, c)), drill::KeyEditing::ByDrill);
    }
    // Typed, then Return.
    void typeAndCheck(int b, const std::string &text) {
        typeKeys(b, text);
        drill.check(n(b));
    }
    std::vector<std::string> lines(int b) { return recordLines(recordPath(b)); }
    long count(const std::vector<std::string> &all, const std::string &prefix) {
        return std::count_if(all.begin(), all.end(), [&](const std::string &l) { return l.starts_with(prefix); });
    }
};

// Return after the "全問正解" banner, with or without a 7 typed first, adds
// nothing after the set's return line.
TEST_F(StrayPresses, ReturnUnderTheBannerWritesNothing) {
    ASSERT_TRUE(signIn(1, "さくら", 5));
    startLevel(1, 1);
    for (int q = 0; q < 5; ++q) typeAndCheck(1, rightText(1));
    ASSERT_TRUE(shown(1, drill::DrillView::Panel::PerfectBanner));
    const auto atTheEnd = lines(1);
    ASSERT_EQ(atTheEnd.size(), 1u + 1 + 5 + 1);
    ASSERT_TRUE(atTheEnd.back().starts_with(kMenuLine));

    drill.check(n(1));
    typeAndCheck(1, "7");
    drill.pressDigit(n(1), 7);
    drill.check(n(1));
    EXPECT_EQ(lines(1), atTheEnd);
    EXPECT_EQ(lines(1), recordLines(copyPath(1)));
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::PerfectBanner));
    EXPECT_TRUE(view.messages.empty());
}

// Keys and Return at the level menu after the band's メニュー write nothing
// and do not count: the next set, right throughout, is "全問正解".
TEST_F(StrayPresses, ReturnAtTheMenuWritesNothingAndTheCountStaysReset) {
    ASSERT_TRUE(signIn(1, "さくら", 5));
    startLevel(1, 1);
    typeAndCheck(1, rightText(1));
    typeKeys(1, "0.");
    drill.backToMenu(n(1));
    const auto atTheMenu = lines(1);
    ASSERT_TRUE(atTheMenu.back().starts_with(kMenuLine));
    typeAndCheck(1, "5");
    drill.recallPreviousAnswer(n(1));
    drill.check(n(1));
    EXPECT_EQ(lines(1), atTheMenu);
    EXPECT_EQ(state(1).wrongCount(), 0);

    startLevel(1, 3);
    for (int q = 0; q < 5; ++q) typeAndCheck(1, rightText(1));
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::PerfectBanner));
    EXPECT_FALSE(shown(1, drill::DrillView::Panel::EndBanner));
    const auto all = lines(1);
    EXPECT_EQ(count(all, "'"), 1 + 5); // answer lines
    EXPECT_EQ(count(all, kMenuLine), 2);
    EXPECT_EQ(all.back().substr(0, std::string(kMenuLine).size()), kMenuLine);
}

class KeysDuringAMark : public StrayPresses {
protected:
    KeysDuringAMark() : StrayPresses(false) {}
    void markGoes() {
        clock.advance(2);
        timers.fireDue();
    }
};

// Keys typed while the mark of a wrong answer shows are typed once it has
// gone, after the box was emptied, in order with the keypad's presses; a
// backspace takes the last character back.
TEST_F(KeysDuringAMark, AreTypedOnceTheMarkHasGone) {
    ASSERT_TRUE(signIn(1, "さくら", 5));
    startLevel(1, 2);
    typeAndCheck(1, wrongText(1));
    ASSERT_TRUE(drill.markShowing(n(1)));
    for (const char *key : {"1", ".", "2"})
        EXPECT_EQ(drill.typeKey(n(1), drill::TypedKey::typing(key), drill::KeyEditing::ByDrill), drill::Typing::Held);
    drill.pressDigit(n(1), 5);
    drill.typeKey(n(1), drill::TypedKey::typing("9"), drill::KeyEditing::ByBox);
    drill.typeKey(n(1), drill::TypedKey::backspace(), drill::KeyEditing::ByBox);
    drill.typeKey(n(1), drill::TypedKey::typing("é\r\n7"), drill::KeyEditing::ByBox); // a pasted text: its first line
    EXPECT_EQ(band(1).answer, wrongText(1));
    markGoes();
    EXPECT_EQ(band(1).answer, "1.25é");

    // Free again: the desktop's box types for itself, the page's drill.
    EXPECT_EQ(drill.typeKey(n(1), drill::TypedKey::typing("3"), drill::KeyEditing::ByBox), drill::Typing::Now);
    EXPECT_EQ(band(1).answer, "1.25é");
    EXPECT_EQ(drill.typeKey(n(1), drill::TypedKey::backspace(), drill::KeyEditing::ByDrill), drill::Typing::Now);
    EXPECT_EQ(band(1).answer, "1.25");
}

// Keys typed during the mark of the set's last answer are lost with the set.
TEST_F(KeysDuringAMark, AreLostWhenTheSetEnds) {
    ASSERT_TRUE(signIn(1, "さくら", 5));
    startLevel(1, 2);
    for (int q = 0; q < 4; ++q) {
        typeAndCheck(1, rightText(1));
        markGoes();
    }
    typeAndCheck(1, rightText(1));
    EXPECT_EQ(drill.typeKey(n(1), drill::TypedKey::typing("7"), drill::KeyEditing::ByDrill), drill::Typing::Held);
    drill.check(n(1));
    markGoes();
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::PerfectBanner));
    EXPECT_TRUE(lines(1).back().starts_with(kMenuLine));
    EXPECT_EQ(drill.typeKey(n(1), drill::TypedKey::typing("7"), drill::KeyEditing::ByDrill), drill::Typing::Refused);
    EXPECT_EQ(band(1).answer, rightText(1));
}

} // namespace
} // namespace mirutana::testing
