/*
 * Tests how RecordText turns a record file's Windows-31J bytes into text for display. Every kind
 * of line end becomes a line feed. Non-characters and control characters other than tab become
 * U+FFFD. Non-empty text ends with a line end, and over-long files or lines are cut or wrapped.
 * splitLines turns the text back into lines, and MemoryFiles serves files from a map to check how
 * load reads them.
 */
#include "drill/RecordText.h"
#include "fakes/WorkedExample.h"

#include "rules/Windows31J.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

namespace mirutana::drill {
namespace {

std::vector<std::string> splitLines(const std::string &text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    // getline yields no empty piece after a final line feed, so one is added: text a plus a line
    // feed gives a and an empty line.
    if (!text.empty() && text.back() == '\n') lines.push_back(""); // the line after the last line end
    return lines;
}

TEST(RecordText, ShowsTheWorkedExampleAsItsTwelveLinesAndOneEmptyLine) {
    const auto lines = splitLines(RecordText::fromBytes(testing::workedExampleBytes()));
    ASSERT_EQ(lines.size(), 13u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(lines[i], testing::kWorkedExampleLines[i]) << "line " << i + 1;
    EXPECT_EQ(lines[12], "");
}

struct TextCase {
    const char *name;
    std::string bytes;
    std::string shown;
};

class RecordTextRule : public ::testing::TestWithParam<TextCase> {};

TEST_P(RecordTextRule, TurnsBytesIntoShownText) {
    EXPECT_EQ(RecordText::fromBytes(GetParam().bytes), GetParam().shown);
}

using namespace std::string_literals;

// A line feed then a carriage return counts as two line ends. A lead byte without its trail
// becomes one U+FFFD, and the byte after it is kept. Tab is the only control character kept.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordTextRule,
    ::testing::Values(TextCase{"Empty", "", ""}, //
                      TextCase{"OneLineEnd", "\r\n", "\n"}, TextCase{"LfOnly", "a\nb\n", "a\nb\n"},
                      TextCase{"LoneCr", "a\rb\r", "a\nb\n"}, TextCase{"MixedEnds", "a\r\n\rb\n\nc", "a\n\nb\n\nc\n"},
                      TextCase{"LfCrIsTwoEnds", "a\n\rb", "a\n\nb\n"}, TextCase{"NoFinalLineEnd", "a\r\nb", "a\nb\n"},
                      TextCase{"HalfWidthKatakana", "\xC1\xAA\xAF\xB8\r\n", "ﾁｪｯｸ\n"},
                      TextCase{"InvalidBytes", "\x80x\xFFy\xA0", "\uFFFDx\uFFFDy\uFFFD\n"},
                      TextCase{"LeadByteWithoutTrail", "a\x82\r\nb\x82", "a\uFFFD\nb\uFFFD\n"},
                      TextCase{"LeadByteBeforeAscii", "\x81\x20z", "\uFFFD z\n"},
                      TextCase{"Nul", "a\0b\r\n"s, "a\uFFFDb\n"},
                      TextCase{"OtherControls", "\x0B\x0C\x1A\x7F\x1B", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\n"},
                      TextCase{"TabKept", "a\tb", "a\tb\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordText, CutsAHugeFileBackToItsLastWholeLineAndSaysSo) {
    const std::string line = "'0.4 X 3 = ','1.2',\x81\x9B,8,8'\r\n"; // 30 bytes, with ○
    std::string bytes;
    while (bytes.size() <= RecordText::kMaxBytes) bytes += line;

    const auto lines = splitLines(RecordText::fromBytes(bytes));
    // Only whole 30-byte lines within kMaxBytes are kept. The partial line after them is dropped,
    // and the note follows.
    const std::size_t whole = RecordText::kMaxBytes / line.size();
    ASSERT_EQ(lines.size(), whole + 2); // the lines, the note, the empty line
    EXPECT_EQ(lines[whole - 1], "'0.4 X 3 = ','1.2',○,8,8'");
    EXPECT_EQ(lines[whole], RecordText::kCutNote);
    EXPECT_EQ(lines[whole + 1], "");
}

TEST(RecordText, ACutThroughACharacterLeavesNoStrayMark) {
    // The cut falls between the two bytes of あ at the very end of what is read.
    std::string bytes = "line\r\n" + std::string(RecordText::kMaxBytes - 7, 'x') + "\x82\xA0tail\r\n";
    EXPECT_EQ(RecordText::fromBytes(bytes), "line\n" + std::string(RecordText::kCutNote) + "\n");
}

TEST(RecordText, AHugeFileWithoutLineEndsShowsItsFirstBytes) {
    const auto lines = splitLines(RecordText::fromBytes(std::string(RecordText::kMaxBytes + 10, 'x')));
    // A file with no line end shows its first kMaxBytes bytes in pieces of kMaxLineBytes, followed
    // by the note.
    const std::size_t pieces = RecordText::kMaxBytes / RecordText::kMaxLineBytes;
    ASSERT_EQ(lines.size(), pieces + 2);
    for (std::size_t i = 0; i < pieces; ++i) ASSERT_EQ(lines[i], std::string(RecordText::kMaxLineBytes, 'x'));
    EXPECT_EQ(lines[pieces], RecordText::kCutNote);
}

TEST(RecordText, AVeryLongLineGoesOnInTheNextShownLines) {
    // Shown lines wrap at 4096 bytes, so 10000 x's become lines of 4096, 4096 and 1808.
    EXPECT_EQ(RecordText::fromBytes(std::string(10000, 'x') + "\r\nnext"),
              std::string(4096, 'x') + "\n" + std::string(4096, 'x') + "\n" + std::string(1808, 'x') + "\nnext\n");

    // あ is three bytes of UTF-8: no piece ends inside one.
    std::string line, shown;
    // At 3 bytes a character, 1365 fit in 4096, so each piece is 4095 bytes. 3000 characters then
    // give lines of 1365, 1365 and 270.
    for (int i = 0; i < 3000; ++i) line += "\x82\xA0", shown += "あ";
    const auto lines = splitLines(RecordText::fromBytes(line));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].size(), 4095u);
    EXPECT_EQ(lines[0] + lines[1] + lines[2], shown);
    EXPECT_EQ(lines[3], "");

    // Control characters count as the mark they show as.
    const auto controls = RecordText::fromBytes(std::string(1366, '\0'));
    EXPECT_EQ(controls, [] {
        std::string expected;
        for (int i = 0; i < 1365; ++i) expected += "\uFFFD";
        return expected + "\n\uFFFD\n";
    }());
}

// Files by path; a read gives at most the bytes asked for, as the real file
// system does.
class MemoryFiles final : public FileSystem {
public:
    // Counts every open; the load tests expect none.
    std::unique_ptr<WritableFile> open(const std::string &, OpenMode) override {
        ++writes;
        return nullptr;
    }
    std::optional<std::string> readFile(const std::string &path, std::size_t maxBytes) override {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        // The cut at maxBytes means load can see past kMaxBytes only if it asks for more.
        return it->second.substr(0, maxBytes);
    }
    std::optional<std::vector<std::string>> listFiles(const std::string &) override { return std::nullopt; }
    std::string executableFolder() const override { return "/"; }

    std::map<std::string, std::string> files;
    int writes = 0;
};

TEST(RecordText, LoadReadsEnoughToTellThatAFileIsTooLarge) {
    // 16 bytes a line: a file of exactly kMaxBytes is whole, one byte more is cut.
    std::string fits;
    while (fits.size() < RecordText::kMaxBytes) fits += "'0.4 X 3 = ',8'\n";
    MemoryFiles files;
    files.files["a:\\fits.rec"] = fits;
    files.files["a:\\big.rec"] = fits + "x";

    const std::string note = std::string(RecordText::kCutNote) + "\n";
    const auto whole = RecordText::load(files, "a:\\fits.rec");
    // A file within the limit comes back unchanged, with its line-feed endings kept.
    EXPECT_EQ(whole.size(), fits.size());
    EXPECT_TRUE(whole == fits) << "a file that fits is shown whole";
    const auto big = RecordText::load(files, "a:\\big.rec");
    // One byte over: the trailing partial line x is dropped and the note is added.
    EXPECT_EQ(big.size(), fits.size() + note.size());
    EXPECT_TRUE(big.ends_with("'0.4 X 3 = ',8'\n" + note));
    EXPECT_EQ(files.writes, 0);
}

TEST(RecordText, LoadShowsNothingForAFileThatCannotBeRead) {
    MemoryFiles files;
    // A file that cannot be read gives empty text rather than an error.
    EXPECT_EQ(RecordText::load(files, "a:\\gone.rec"), "");
    EXPECT_EQ(files.writes, 0);
}

} // namespace
} // namespace mirutana::drill
