/*
 * Tests Configuration::parse, which reads the bytes of a settings file into a record drive and a
 * copy folder, and Configuration::bytes, which writes them back. The parametrised cases give raw
 * file bytes and the decoded text expected: the first line is the record drive, the second the
 * copy folder, and any later line is ignored. The round-trip test checks that what bytes() writes
 * parses back unchanged, and that bytes() gives no value for settings it cannot write.
 */
#include "drill/Configuration.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace mirutana::drill {
namespace {

// One parse case: the raw file bytes and the text both settings should read as; what also names
// the generated test.
struct ConfigurationCase {
    const char *what;
    std::string bytes;
    std::string recordDrive;
    std::string copyFolder;
};

class ConfigurationTest : public ::testing::TestWithParam<ConfigurationCase> {};

// A file with no line at all leaves the record drive at "A:\\" (the Empty case), but a line that
// is there and empty gives an empty setting (EmptyFirstLine).
TEST_P(ConfigurationTest, ReadsAtMostTwoLines) {
    const auto &c = GetParam();
    const Configuration configuration = Configuration::parse(c.bytes);
    EXPECT_EQ(configuration.recordDrive, c.recordDrive);
    EXPECT_EQ(configuration.copyFolder, c.copyFolder);
}

// Raw encoded bytes, used on both lines of the Japanese case; parse is expected to hand the text
// back in UTF-8.
const std::string kKiroku = "D:\\\x82\xAB\x82\xEB\x82\xAD\\"; // D:\きろく\ in Windows-31J

// CR LF, a bare LF and a bare CR each end a line, blanks are kept, no separator is added, and a
// byte that cannot be decoded becomes one replacement character without swallowing the line end
// after it.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigurationTest,
    ::testing::Values(ConfigurationCase{"Empty", "", "A:\\", ""},
                      ConfigurationCase{"BothLines", "A:\\\r\nD:\\kiroku\\\r\n", "A:\\", "D:\\kiroku\\"},
                      ConfigurationCase{"OneLine", "D:\\kiroku\\\r\n", "D:\\kiroku\\", ""},
                      ConfigurationCase{"OneLineWithoutEnd", "D:\\kiroku\\", "D:\\kiroku\\", ""},
                      ConfigurationCase{"SecondLineWithoutEnd", "A:\\\r\nE:\\", "A:\\", "E:\\"},
                      ConfigurationCase{"EmptyFirstLine", "\r\nE:\\copy\\\r\n", "", "E:\\copy\\"},
                      ConfigurationCase{"EmptySecondLine", "A:\\\r\n\r\n", "A:\\", ""},
                      ConfigurationCase{"TwoEmptyLines", "\r\n\r\n", "", ""},
                      ConfigurationCase{"LinesAfterTheSecond", "A:\\\r\nD:\\x\\\r\nF:\\\r\n", "A:\\", "D:\\x\\"},
                      ConfigurationCase{"BlanksKept", " D:\\kiroku \r\n  \r\n", " D:\\kiroku ", "  "},
                      ConfigurationCase{"NoSeparatorAdded", "D:\\kiroku\r\n", "D:\\kiroku", ""},
                      ConfigurationCase{"Japanese", kKiroku + "\r\n" + kKiroku + "\r\n", "D:\\きろく\\",
                                        "D:\\きろく\\"},
                      ConfigurationCase{"HalfWidthKatakana", "D:\\\xB7\xDB\xB8\\\r\n", "D:\\ｷﾛｸ\\", ""},
                      // What other editors write.
                      ConfigurationCase{"BareLineFeeds", "A:\\\nD:\\kiroku\\\n", "A:\\", "D:\\kiroku\\"},
                      ConfigurationCase{"BareCarriageReturns", "A:\\\rD:\\kiroku\\\r", "A:\\", "D:\\kiroku\\"},
                      ConfigurationCase{"MixedLineEnds", "A:\\\nD:\\kiroku\\\r\n", "A:\\", "D:\\kiroku\\"},
                      ConfigurationCase{"EmptyLineThenLineFeed", "\nE:\\\n", "", "E:\\"},
                      ConfigurationCase{"Utf8WithMark",
                                        "\xEF\xBB\xBF"
                                        "D:\\きろく\\\r\nE:\\\r\n",
                                        "D:\\きろく\\", "E:\\"},
                      ConfigurationCase{"Utf8MarkDamaged",
                                        "\xEF\xBB\xBF"
                                        "D:\\\xFF\r\n",
                                        "D:\\\xEF\xBF\xBD", ""},
                      // Damaged bytes read as U+FFFD, line ends still found.
                      ConfigurationCase{"LeadByteBeforeLineEnd", "D:\\\x82\r\nE:\\\r\n", "D:\\\xEF\xBF\xBD", "E:\\"},
                      ConfigurationCase{"NoCharacter", "D:\\\x85\x40x\\\r\n", "D:\\\xEF\xBF\xBD@x\\", ""},
                      ConfigurationCase{"LeadByteAtEnd", "A:\\\r\n\x82", "A:\\", "\xEF\xBF\xBD"}),
    [](const auto &info) { return std::string(info.param.what); });

// The file written for settings reads back as the same settings.
TEST(Configuration, WritesTheFileItReads) {
    // Includes leading blanks, half-width katakana and two empty settings, which must also survive
    // the trip.
    for (const auto &[record, copy] : {std::pair{"A:\\", ""}, std::pair{"A:\\", "B:\\"},
                                       std::pair{" D:\\きろく\\", "E:\\ｷﾛｸ\\"}, std::pair{"", ""}}) {
        Configuration settings;
        settings.recordDrive = record;
        settings.copyFolder = copy;
        const auto bytes = settings.bytes();
        // Stops the case on no value, since the next line dereferences it.
        ASSERT_TRUE(bytes.has_value()) << record;
        const Configuration read = Configuration::parse(*bytes);
        EXPECT_EQ(read.recordDrive, record);
        EXPECT_EQ(read.copyFolder, copy);
    }
    // Each line, the last included, ends in CR LF.
    EXPECT_EQ((Configuration{"A:\\", "B:\\"}).bytes(), "A:\\\r\nB:\\\r\n");
    // A value with a line end in it cannot be written, as it would read back as two settings.
    EXPECT_EQ((Configuration{"A:\\\r\nX", ""}).bytes(), std::nullopt);
    EXPECT_EQ((Configuration{"A:\\", "\xF0\x9F\x98\x80"}).bytes(), std::nullopt); // no emoji in Windows-31J
}

} // namespace
} // namespace mirutana::drill
