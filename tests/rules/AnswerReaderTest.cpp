#include "rules/AnswerReader.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace mirutana::rules {
namespace {

struct ReadCase {
    const char *text;
    double value;
    friend std::ostream &operator<<(std::ostream &out, const ReadCase &c) { return out << "'" << c.text << "'"; }
};

class AnswerReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(AnswerReading, ReadsTheLeadingNumber) { EXPECT_EQ(AnswerReader::read(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Texts, AnswerReading,
    ::testing::Values(
        ReadCase{"1.2", 1.2}, ReadCase{"5.", 5.0}, ReadCase{"1..2", 1.0}, ReadCase{"1.2.5", 1.2}, ReadCase{"01.5", 1.5},
        ReadCase{" .5", 0.5}, ReadCase{".5", 0.5}, ReadCase{"1 . 2", 1.2}, ReadCase{"\t1\n2 .\t5", 12.5},
        ReadCase{"  25.2  ", 25.2}, ReadCase{"1\r2", 1.0}, // CR is no blank
        ReadCase{"-2.5", -2.5}, ReadCase{"- 3", -3.0}, ReadCase{"+7", 7.0}, ReadCase{"+-7", 0.0}, ReadCase{"--7", 0.0},
        ReadCase{"7-1", 7.0}, ReadCase{".-5", 0.0}, ReadCase{"", 0.0}, ReadCase{".", 0.0}, ReadCase{"-", 0.0},
        ReadCase{"abc", 0.0}, ReadCase{"1a2", 1.0}, ReadCase{"1E2", 1.0}, ReadCase{"1e-2", 1.0}, ReadCase{"&H10", 0.0},
        ReadCase{"0x10", 0.0}, ReadCase{"１.２", 0.0}, // full-width digits are no digits
        ReadCase{"3,5", 3.0}, ReadCase{"000000000000000000000000000012.5", 12.5}, ReadCase{"0.075", 0.075},
        // the longest numbers reached by a division, and one digit more
        ReadCase{"999999999999999", 999999999999999.0}, ReadCase{"9007199254740993", 9007199254740992.0},
        ReadCase{"0.0000000000000000000001", 1e-22}, ReadCase{"0.00000000000000000000001", 1e-23},
        ReadCase{"0.30000000000000004", 0.30000000000000004}));

TEST(AnswerReader, ThirtyDigitsAreReadWhole) {
    EXPECT_DOUBLE_EQ(AnswerReader::read("123456789012345678901234567890"), 1.2345678901234568e29);
}

TEST(AnswerReader, HugeAndTinyNumbersDoNotFail) {
    const std::string huge(400, '9');
    EXPECT_EQ(AnswerReader::read(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(AnswerReader::read("-" + huge), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(AnswerReader::read("0." + std::string(400, '0') + "1"), 0.0);
}

#if defined(__cpp_lib_to_chars)
// The reading is the standard library's exact conversion, wherever the
// library has from_chars for double to compare with: many numbers of every
// length, with the point anywhere, read the same both ways.
TEST(AnswerReader, ReadsEveryNumberAsFromCharsDoes) {
    std::mt19937 random(20);
    for (int i = 0; i < 20000; ++i) {
        const int length = 1 + static_cast<int>(random() % (i < 15000 ? 25 : 400));
        std::string text;
        for (int k = 0; k < length; ++k) text += static_cast<char>('0' + random() % 10);
        if (random() % 4 != 0) text.insert(random() % (text.size() + 1), ".");
        double expected = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), expected);
        if (result.ec != std::errc()) continue; // over- and underflow: the case above
        ASSERT_EQ(AnswerReader::read(text), expected) << text;
    }
}
#endif

} // namespace
} // namespace mirutana::rules
