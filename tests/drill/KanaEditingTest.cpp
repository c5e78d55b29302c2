/*
 * Checks KanaEditing::press: a letter key appends, ゛, ゜ and 小 switch the last letter to or from
 * its other form, and けす removes the last letter. On a letter with no such form, a non-kana
 * letter, or empty text, a mark changes nothing.
 */
#include "drill/KanaEditing.h"

#include <gtest/gtest.h>

namespace mirutana::testing {
namespace {

TEST(KanaEditing, KeysAddLettersAndMarksChangeTheLastLetterOnly) {
    struct Case {
        const char *before;
        const char *key;
        const char *after;
    };
    const Case cases[] = {
        {"た", "か", "たか"}, {"たか", "゛", "たが"}, {"たが", "゛", "たか"}, {"つ", "゛", "づ"},
        {"ぱ", "゛", "ば"},   {"あ", "゛", "あ"},     {"う", "゛", "う"}, // no ゔ in file names
        {"", "゛", ""},       {"は", "゜", "ぱ"},     {"ぼ", "゜", "ぽ"},     {"ぷ", "゜", "ふ"},
        {"か", "゜", "か"},   {"きよ", "小", "きょ"}, {"きょ", "小", "きよ"}, {"まつ", "小", "まっ"},
        {"ん", "小", "ん"},   {"はな", "けす", "は"}, {"", "けす", ""},       {"Aか", "けす", "A"},
        {"ab", "゛", "ab"},   {"ー", "ー", "ーー"},   {"ゆ", "小", "ゅ"},
    };
    // The message names the text and key of a failing case.
    for (const Case &c : cases)
        EXPECT_EQ(drill::KanaEditing::press(c.before, c.key), c.after) << c.before << " " << c.key;
}

} // namespace
} // namespace mirutana::testing
