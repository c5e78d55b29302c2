/*
 * Tests RecordFileReader, which takes bytes from a ByteSource and hands back numbered lines as
 * UTF-8 text. readAll calls next() until it returns false and then reads failed(). Windows-31J and
 * UTF-8 input, with or without a BOM and with CR LF or bare LF line ends, must all give the same
 * three lines. Empty lines are not handed out but still count in the line numbers, also across
 * chunk ends. An overlong line is cut and flagged before reading goes on, and a source that fails
 * partway is reported.
 */
#include "rules/RecordFileReader.h"
#include "rules/StringByteSource.h"
#include "rules/Windows31J.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirutana::rules {
namespace {

std::vector<RecordFileReader::Line> readAll(ByteSource &source, bool *failed = nullptr) {
    RecordFileReader reader(source);
    std::vector<RecordFileReader::Line> lines;
    RecordFileReader::Line line;
    while (reader.next(line)) lines.push_back(line);
    // failed() is read only after next() has returned false, so it reports how the whole read
    // ended.
    if (failed) *failed = reader.failed();
    return lines;
}

// Turns UTF-8 test text into Windows-31J bytes, the drill's own file form; the texts passed here
// hold only kana, ASCII, digits and ○.
std::string sjis(const std::string &utf8) { return *Windows31J::encode(utf8); }

struct FormCase {
    const char *what;
    std::string bytes;
};

void PrintTo(const FormCase &c, std::ostream *os) { *os << c.what; }

class RecordFileForms : public ::testing::TestWithParam<FormCase> {};

// The drill's own form and the forms an editor saves it in read alike.
TEST_P(RecordFileForms, ReadTheSameLines) {
    StringByteSource source(GetParam().bytes);
    const auto lines = readAll(source);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "ミルタナ 'さくら'");
    EXPECT_EQ(lines[1].text, "レベル01,'スタート','09:05:40'");
    EXPECT_EQ(lines[2].text, "'0.4 X 3 = ','1.2',○,8,8'");
    // Line numbers start at 1, so the third line is number 3.
    EXPECT_EQ(lines[2].number, 3);
}

// Every line ends in CR LF, the last one included.
const std::string kUtf8 = "ミルタナ 'さくら'\r\nレベル01,'スタート','09:05:40'\r\n'0.4 X 3 = ','1.2',○,8,8'\r\n";

INSTANTIATE_TEST_SUITE_P(
    Forms, RecordFileForms,
    ::testing::Values(FormCase{"Windows-31J, CR LF", sjis(kUtf8)}, FormCase{"UTF-8 with BOM", "\xEF\xBB\xBF" + kUtf8},
                      FormCase{"UTF-8 without BOM", kUtf8},
                      FormCase{"LF only, last line unended",
                               sjis("ミルタナ 'さくら'\nレベル01,'スタート','09:05:40'\n'0.4 X 3 = ','1.2',○,8,8'")}));

TEST(RecordFileReader, KeepsLineNumbersOverEmptyLinesAndChunkEnds) {
    // A first line that ends just past the first chunk, then an empty line.
    std::string first = "'" + std::string(RecordFileReader::kMaxLineBytes - 10, '1') + "'";
    std::string bytes;
    while (bytes.size() + first.size() + 2 < RecordFileReader::kChunkBytes) bytes += first + "\r\n";
    // Each copy of first takes first.size() + 2 bytes, and the loop stops while another copy would
    // still end inside kChunkBytes. So before copies lie wholly in the first chunk, and the copy
    // added next crosses the chunk end.
    const auto before = bytes.size() / (first.size() + 2);
    bytes += first + "\r\n\r\n" + sjis("レベル01,'メニューへもどる','09:06:33'") + "\r\n";
    StringByteSource source(bytes);
    const auto lines = readAll(source);
    // The empty line yields no Line, so the result is the before copies, the crossing copy and the
    // menu line.
    ASSERT_EQ(lines.size(), before + 2);
    EXPECT_EQ(lines[before].text, first);
    EXPECT_EQ(lines.back().text, "レベル01,'メニューへもどる','09:06:33'");
    // The crossing copy is line before + 1, the empty line is before + 2 and the menu line is
    // before + 3.
    EXPECT_EQ(lines.back().number, static_cast<int>(before) + 3);
}

TEST(RecordFileReader, CutsAndMarksAnOverlongLineAndReadsOn) {
    // Three chunks of 'x' with no line end among them, longer than any one chunk.
    const std::string huge(3 * RecordFileReader::kChunkBytes, 'x');
    const std::string bytes = huge + "\r\n" + sjis("ミルタナ 'さくら'") + "\r\n";
    StringByteSource source(bytes);
    const auto lines = readAll(source);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].tooLong);
    EXPECT_EQ(lines[0].text.size(), RecordFileReader::kMaxLineBytes);
    EXPECT_FALSE(lines[1].tooLong);
    EXPECT_EQ(lines[1].text, "ミルタナ 'さくら'");
    // The overlong line still counts as one line, so the next one is number 2.
    EXPECT_EQ(lines[1].number, 2);
}

// A medium that fails in the middle of a file.
class FailingSource final : public ByteSource {
public:
    explicit FailingSource(std::string first) : first_(std::move(first)) {}
    // The first call hands out up to size bytes of first_ through a StringByteSource; every later
    // call returns -1.
    std::ptrdiff_t read(char *buffer, std::size_t size) override {
        if (given_) return -1;
        given_ = true;
        StringByteSource once(first_);
        return once.read(buffer, size);
    }

private:
    std::string first_;
    bool given_ = false;
};

TEST(RecordFileReader, ReportsAFailedRead) {
    FailingSource source(sjis("ミルタナ 'さくら'\r\nレベル01,'スタート','09:05:40'\r\n'0.4 X"));
    bool failed = false;
    const auto lines = readAll(source, &failed);
    EXPECT_TRUE(failed);
    // The bytes stop partway through the third line, so at most the two whole lines may come back.
    EXPECT_LE(lines.size(), 2u);
}

} // namespace
} // namespace mirutana::rules
