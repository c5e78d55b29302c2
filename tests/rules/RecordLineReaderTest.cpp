/*
 * Table test of RecordLineReader::read, which sorts one decoded record line into Header,
 * LevelStart, MenuReturn, Answer or Unreadable and takes out that kind's fields. Each row gives
 * the line, the expected kind and only the fields that kind carries, and the switch compares just
 * those. A header yields the name between "ミルタナ '" and the last quote. Level lines yield a level
 * from 01 to 10 and an HH:MM:SS time as seconds since midnight. Answer lines yield the factor,
 * multiplier, typed answer, the ○ or × mark and two counts.
 */
#include "rules/RecordLineReader.h"

#include <gtest/gtest.h>

namespace mirutana::rules {
namespace {

// Rows are filled by position, so a row must list every field up to the last one it sets; the
// defaults fill the rest.
struct LineCase {
    const char *line;
    RecordLineKind kind;
    std::string name = {};
    int level = 0;
    // Seconds since midnight, for example 09:05:40 is 9 × 3600 + 5 × 60 + 40 = 32740.
    int seconds = -1;
    std::string factor = {};
    std::string multiplier = {};
    std::string answer = {};
    bool right = false;
    long long total = 0;
    long long taken = 0;
};

// Only the raw line is printed, so a failure names its row.
void PrintTo(const LineCase &c, std::ostream *os) { *os << c.line; }

class RecordLineReaderTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(RecordLineReaderTable, ReadsEachKindByItsFixedParts) {
    const LineCase &c = GetParam();
    const RecordLine line = RecordLineReader::read(c.line);
    ASSERT_EQ(line.kind, c.kind);
    // Fields that the kind does not carry are left unchecked.
    switch (c.kind) {
    case RecordLineKind::Header:
        EXPECT_EQ(line.name, c.name);
        break;
    case RecordLineKind::LevelStart:
    case RecordLineKind::MenuReturn:
        EXPECT_EQ(line.level, c.level);
        EXPECT_EQ(line.seconds, c.seconds);
        break;
    case RecordLineKind::Answer:
        EXPECT_EQ(line.factor, c.factor);
        EXPECT_EQ(line.multiplier, c.multiplier);
        EXPECT_EQ(line.answer, c.answer);
        EXPECT_EQ(line.right, c.right);
        EXPECT_EQ(line.total, c.total);
        EXPECT_EQ(line.taken, c.taken);
        break;
    // Only the kind is checked for an unreadable line.
    case RecordLineKind::Unreadable:
        break;
    }
}

using K = RecordLineKind;

// The name and the answer lie between a fixed start and a fixed end, so their quotes and commas
// stay. For example, "'0.4 X 3 = ','1','2',×,8,8'" gives the answer "1','2", because the mark and
// counts are matched from the end. Lines are refused for a level outside 01 to 10, an hour that is
// 24 or one digit, a missing closing quote, an unknown word, a missing count, a △ mark, a
// lowercase x, no blank after =, a factor without a digit before its point, a signed count or a
// 13-digit count.
INSTANTIATE_TEST_SUITE_P(
    Lines, RecordLineReaderTable,
    ::testing::Values(
        LineCase{"ミルタナ 'さくら'", K::Header, "さくら"},
        // Names are written as typed: apostrophes, commas and blanks stay.
        LineCase{"ミルタナ 'o'neil, j'", K::Header, "o'neil, j"}, LineCase{"ミルタナ '',''", K::Header, "','"},
        LineCase{"ミルタナ ' さくら '", K::Header, " さくら "},
        LineCase{"レベル01,'スタート','09:05:40'", K::LevelStart, {}, 1, 9 * 3600 + 5 * 60 + 40},
        LineCase{"レベル10,'スタート','23:59:59'", K::LevelStart, {}, 10, 86399},
        LineCase{"レベル01,'メニューへもどる','09:06:33'", K::MenuReturn, {}, 1, 9 * 3600 + 6 * 60 + 33},
        LineCase{"'0.4 X 3 = ','1.2',○,8,8'", K::Answer, {}, 0, -1, "0.4", "3", "1.2", true, 8, 8},
        LineCase{"'0.9 X 6 = ','5.6',×,33,14'", K::Answer, {}, 0, -1, "0.9", "6", "5.6", false, 33, 14},
        LineCase{"'43.6 X 623 = ','27162.8',○,125,40'", K::Answer, {}, 0, -1, "43.6", "623", "27162.8", true, 125, 40},
        LineCase{"'12 X 31 = ','372',○,5,5'", K::Answer, {}, 0, -1, "12", "31", "372", true, 5, 5},
        // Answers are not escaped either; the fixed parts at both ends win.
        LineCase{"'0.4 X 3 = ','1','2',×,8,8'", K::Answer, {}, 0, -1, "0.4", "3", "1','2", false, 8, 8},
        LineCase{"'0.4 X 3 = ','1',○,2',×,9,9'", K::Answer, {}, 0, -1, "0.4", "3", "1',○,2", false, 9, 9},
        LineCase{"'0.4 X 3 = ','',×,8,8'", K::Answer, {}, 0, -1, "0.4", "3", "", false, 8, 8},
        LineCase{"'0.4 X 3 = ',',',○,1,1'", K::Answer, {}, 0, -1, "0.4", "3", ",", true, 1, 1},
        // A set across midnight writes its times without their sign.
        LineCase{"'0.4 X 3 = ','1.2',○,86390,12'", K::Answer, {}, 0, -1, "0.4", "3", "1.2", true, 86390, 12},
        // Lines that fit no kind.
        LineCase{"", K::Unreadable}, LineCase{"ミルタナ 'さくら", K::Unreadable}, LineCase{"ミルタナ '", K::Unreadable},
        LineCase{"レベル11,'スタート','09:05:40'", K::Unreadable},
        LineCase{"レベル00,'スタート','09:05:40'", K::Unreadable},
        LineCase{"レベル01,'スタート','9:05:40'", K::Unreadable},
        LineCase{"レベル01,'スタート','24:00:00'", K::Unreadable},
        LineCase{"レベル01,'スタート','09:05:40", K::Unreadable},
        LineCase{"レベル01,'おわり','09:05:40'", K::Unreadable},
        LineCase{"'0.4 X 3 = ','1.2',○,8'", K::Unreadable},    // no taken
        LineCase{"'0.4 X 3 = ','1.2',○,8,8", K::Unreadable},   // cut off at the end
        LineCase{"'0.4 X 3 = ','1.2',△,8,8'", K::Unreadable},  // △ is never written
        LineCase{"'0.4 x 3 = ','1.2',○,8,8'", K::Unreadable},  // operator
        LineCase{"'0.4 X 3 =','1.2',○,8,8'", K::Unreadable},   // no blank after =
        LineCase{"'.4 X 3 = ','1.2',○,8,8'", K::Unreadable},   // no digit before the point
        LineCase{"'0.4 X 3 = ','1.2',○,-8,8'", K::Unreadable}, // a sign
        LineCase{"'0.4 X 3 = ','1.2',○,1234567890123,8'", K::Unreadable},
        LineCase{"\xEF\xBF\xBD\xEF\xBF\xBD 'さくら'", K::Unreadable}, // undecodable bytes
        LineCase{"hello", K::Unreadable}));

} // namespace
} // namespace mirutana::rules
