/*
 * Tests the two file-name checks in FileNameRules. acceptsName is run against a table of names
 * paired with the expected verdict. The accepted names include blanks, kana, full-width text and
 * near-misses of Windows device names. The refused ones are separators, characters Windows
 * refuses, control characters, folder names, the exact device names, and text that Windows-31J
 * cannot hold or that is no UTF-8. fitsLength is tested separately at its byte limit.
 */
#include "rules/FileNameRules.h"

#include <gtest/gtest.h>

#include <string>

namespace mirutana::rules {
namespace {

struct NameCase {
    // A std::string rather than a C string, so a name built with an explicit length, as with
    // "a\0b" and length 3, keeps its zero byte.
    std::string name;
    bool accepted;
};

class FileNameRulesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameRulesTest, AcceptsOnlyNamesThatAreFileNamesEverywhere) {
    // The name is printed in quotes on failure so that blank and empty names show.
    EXPECT_EQ(FileNameRules::acceptsName(GetParam().name), GetParam().accepted) << "\"" << GetParam().name << "\"";
}

// CONSOLE, COM10, LPT0, CON_ and full-width ＣＯＮ pass, so only the exact device stems are refused,
// with COM and LPT followed by one digit 1 to 9; "..." passes while ".", ".." and "" do not.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameRulesTest,
    ::testing::Values(
        // Accepted: what pupils type, blanks and punctuation included.
        NameCase{"さくら", true}, NameCase{"ｻｸﾗ", true}, NameCase{"Taro", true}, NameCase{" ", true},
        NameCase{"   ", true}, NameCase{"　", true}, NameCase{" さくら ", true}, NameCase{"o'neil", true},
        NameCase{"a,b", true}, NameCase{"a.b", true}, NameCase{"...", true}, NameCase{"髙橋", true},
        NameCase{"①", true}, NameCase{"CONSOLE", true}, NameCase{"COM10", true}, NameCase{"LPT0", true},
        NameCase{"CON_", true}, NameCase{"ＣＯＮ", true},
        // Separators and the characters Windows refuses.
        NameCase{"a/b", false}, NameCase{"/", false}, NameCase{"a\\b", false}, NameCase{"C:", false},
        NameCase{"a*", false}, NameCase{"a?", false}, NameCase{"\"a\"", false}, NameCase{"<a>", false},
        NameCase{"a|b", false},
        // Control characters.
        NameCase{"a\tb", false}, NameCase{"a\nb", false}, NameCase{"a\rb", false},
        NameCase{std::string("a\0b", 3), false}, NameCase{"a\x7F", false}, NameCase{"a\xC2\x85", false},
        // Folders rather than names.
        NameCase{".", false}, NameCase{"..", false}, NameCase{"", false},
        // Windows devices, whatever the case, the extension or trailing blanks.
        NameCase{"CON", false}, NameCase{"con", false}, NameCase{"Prn", false}, NameCase{"AUX", false},
        NameCase{"NUL", false}, NameCase{"COM1", false}, NameCase{"com9", false}, NameCase{"LPT1", false},
        NameCase{"lpt9", false}, NameCase{"CON.txt", false}, NameCase{"NUL ", false}, NameCase{"aux .x", false},
        // Characters Windows-31J cannot hold, and text that is no UTF-8.
        NameCase{"café", false}, NameCase{"😀", false}, NameCase{"한국", false}, NameCase{"\xFF", false},
        NameCase{"\xE3\x81", false}, NameCase{"\xC0\xAF", false}));

// The limit counts UTF-8 bytes: 255 'x' fit and 256 do not.
TEST(FileNameLength, AllowsAtMost255Bytes) {
    EXPECT_TRUE(FileNameRules::fitsLength(std::string(255, 'x')));
    EXPECT_FALSE(FileNameRules::fitsLength(std::string(256, 'x')));
    std::string kana;
    // Each "あ" is three UTF-8 bytes, so 85 of them fill 255 bytes; one more 'x' makes 256 and
    // fails, though that is only 86 UTF-16 units.
    for (int i = 0; i < 85; ++i) kana += "あ"; // 255 bytes, 85 UTF-16 units
    EXPECT_TRUE(FileNameRules::fitsLength(kana));
    EXPECT_FALSE(FileNameRules::fitsLength(kana + "x"));
}

} // namespace
} // namespace mirutana::rules
