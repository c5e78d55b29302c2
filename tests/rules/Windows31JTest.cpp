#include "rules/Windows31J.h"

#include <gtest/gtest.h>

namespace mirutana::rules {
namespace {

struct CodecCase {
    const char *utf8;
    std::string bytes;
};

class Windows31JRoundTrip : public ::testing::TestWithParam<CodecCase> {};

TEST_P(Windows31JRoundTrip, EncodesAndDecodes) {
    const auto &c = GetParam();
    const auto encoded = Windows31J::encode(c.utf8);
    ASSERT_TRUE(encoded.has_value());
    EXPECT_EQ(*encoded, c.bytes);
    EXPECT_EQ(Windows31J::decode(c.bytes), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, Windows31JRoundTrip,
                         ::testing::Values(CodecCase{"A:\\", "A:\\"},
                                           CodecCase{"ミルタナ 'さくら'", "\x83\x7E\x83\x8B\x83\x5E\x83\x69\x20\x27"
                                                                          "\x82\xB3\x82\xAD\x82\xE7\x27"},
                                           CodecCase{"ﾁｪｯｸ", "\xC1\xAA\xAF\xB8"}, // half-width katakana
                                           CodecCase{"○×", "\x81\x9B\x81\x7E"},   // the marks of a record line
                                           CodecCase{"①", "\x87\x40"},            // NEC row 13
                                           CodecCase{"髙", "\xFB\xFC"},           // IBM extension
                                           CodecCase{"～", "\x81\x60"},           // full-width tilde
                                           CodecCase{"　", "\x81\x40"}));         // ideographic blank

TEST(Windows31J, RefusesCharactersWithoutCode) {
    EXPECT_FALSE(Windows31J::encode("😀").has_value());
    EXPECT_FALSE(Windows31J::encode("café").has_value());
    EXPECT_FALSE(Windows31J::encode("\xFF").has_value()); // not UTF-8
    EXPECT_TRUE(Windows31J::canEncode("レベル01,'スタート','09:05:40'"));
}

TEST(Windows31J, DecodesDamagedBytesAsFarAsTheyGo) {
    // A lead byte cut off at the end, an unassigned code and a lone 0x80:
    // each becomes U+FFFD and the ASCII around them survives.
    EXPECT_EQ(Windows31J::decode("ab\x82"), "ab\xEF\xBF\xBD");
    EXPECT_EQ(Windows31J::decode("\x85\x40x"), "\xEF\xBF\xBD@x");
    EXPECT_EQ(Windows31J::decode("\x80\r\n"), "\xEF\xBF\xBD\r\n");
}

TEST(Windows31J, NecDuplicateDecodesButEncodesToThePreferredCode) {
    // ∵ lives in row 2 and again in the NEC row; it is written as row 2.
    EXPECT_EQ(Windows31J::decode("\x87\x9A"), "∵");
    EXPECT_EQ(*Windows31J::encode("∵"), "\x81\xE6");
}

} // namespace
} // namespace mirutana::rules
