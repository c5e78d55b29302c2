/*
 * Tests for the CSV writer: each test parses fixture record files, builds a summary from them and
 * writes it out. The CSV is then read back with a small local reader into a table of rows and
 * fields, and the checks run against that table. The tests cover the row layout, column sums
 * against the class figures, how names are escaped as cells, the period and note columns of a
 * partial summary, and the output for an empty folder.
 */
#include "figures/SummaryCsvWriter.h"
#include "figures/FigureColumns.h"
#include "figures/RecordFileParser.h"
#include "figures/RecordFixture.h"
#include "figures/SummaryBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace mirutana::figures {
namespace {

using Table = std::vector<std::vector<std::string>>;

// Reads the CSV back as a spreadsheet would: quoted fields, "" for a quote.
Table readCsv(std::string_view csv) {
    // The writer must emit this three-byte prefix first; it is stripped even when the check fails,
    // so the rest of the parse still runs.
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
    csv.remove_prefix(3);
    // The reader starts with one open row, and each CRLF closes it and opens the next, so a
    // trailing CRLF leaves one empty row behind.
    Table rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            // Inside quotes a doubled quote becomes one quote and the second is skipped, so
            // "o""neil" reads as o"neil.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            // The moved-from string is left in an unspecified state, so it is cleared before it
            // collects the next field.
            rows.back().push_back(std::move(field));
            field.clear();
        } else if (c == '\r') {
            // Only CRLF ends a row; a lone CR fails this check but still ends the row.
            EXPECT_EQ(csv.substr(i, 2), "\r\n");
            rows.back().push_back(std::move(field));
            field.clear();
            rows.emplace_back();
            ++i;
        }
    }
    // This drops the empty row opened by the final CRLF.
    rows.pop_back();
    return rows;
}

// Pointers are taken only after every parse is pushed, because a push_back can reallocate and move
// earlier elements; the caller owns parsed.
Summary summarise(const std::vector<RecordFileSource> &sources, std::vector<ParsedRecordFile> &parsed) {
    for (const auto &s : sources) parsed.push_back(RecordFileParser::parse(s));
    std::vector<const ParsedRecordFile *> files;
    for (const auto &p : parsed) files.push_back(&p);
    return SummaryBuilder::build(files);
}

// If the caption is absent, the check fails and header.size() comes back, an index past the last
// column.
std::size_t columnOf(const Table &table, const std::string &caption) {
    const auto &header = table.front();
    const auto it = std::find(header.begin(), header.end(), caption);
    EXPECT_NE(it, header.end()) << caption;
    return static_cast<std::size_t>(it - header.begin());
}

// Row 0 is the header and is skipped; blank cells add nothing.
double columnSum(const Table &table, std::size_t column) {
    double sum = 0;
    for (std::size_t r = 1; r < table.size(); ++r)
        if (!table[r][column].empty()) sum += std::stod(table[r][column]);
    return sum;
}

// The two files share the same lines and differ only in the pupil's name.
TEST(SummaryCsvWriter, PutsTheTotalsWhereAColumnSumDoesNotMeetThem) {
    auto other = fixture::sakuraLines();
    other[0] = "ミルタナ 'たろう'";
    std::vector<ParsedRecordFile> parsed;
    const Summary summary = summarise(
        {fixture::source("5年1組/さくら_0615_0905.REC", "5年1組", fixture::sakuraLines(), fixture::day(2024, 6, 15)),
         fixture::source("5年1組/たろう_0615_0905.REC", "5年1組", other, fixture::day(2024, 6, 15))},
        parsed);
    const Table table = readCsv(SummaryCsvWriter::write(summary));
    // 1 header + 2 pupils × (level 1, level 2, all levels) = 7 rows.
    ASSERT_EQ(table.size(), 1u + 2 * 3); // per pupil: levels 1 and 2, then all levels
    for (const auto &row : table) EXPECT_EQ(row.size(), table.front().size());
    // Row 3 is the first pupil's all-levels row, and column 2 holds the level label.
    EXPECT_EQ(table[3][2], "全レベル");

    // Every count column sums to the class's figure, once in the level rows
    // and once in the totals' own columns.
    const LevelFigures &all = summary.classes.at(0).levels[0].figures;
    // Each sum must equal the figure, not twice it, so the plain count columns stay blank on
    // all-levels rows and the totals columns are filled only there.
    for (const auto &[caption, expected] : std::map<std::string, int>{{"問題数", all.problems},
                                                                      {"○ 1回目で正解", all.firstTry},
                                                                      {"途中で終わった セット", all.setsCutShort},
                                                                      {"終えた セット", all.setsFinished}}) {
        EXPECT_EQ(columnSum(table, columnOf(table, caption)), expected) << caption;
        EXPECT_EQ(columnSum(table, columnOf(table, "全レベル " + caption)), expected) << caption;
    }
    // Both files give the same count, so this is 6 per pupil.
    EXPECT_EQ(all.problems, 12);
}

struct CellCase {
    std::string name;
    std::string shown; // the cell's text in the spreadsheet
};

class CsvCells : public ::testing::TestWithParam<CellCase> {};

// A name typed as a formula stays text; quotes and commas stay in their field.
TEST_P(CsvCells, KeepEveryNameAsText) {
    auto lines = fixture::sakuraLines();
    lines[0] = "ミルタナ '" + GetParam().name + "'";
    std::vector<ParsedRecordFile> parsed;
    const Summary summary =
        summarise({fixture::source("5年1組/x_0615_0905.REC", "5年1組", lines, fixture::day(2024, 6, 15))}, parsed);
    const Table table = readCsv(SummaryCsvWriter::write(summary));
    ASSERT_GE(table.size(), 2u);
    // Row 1 is the only pupil's first row, and column 1 is the name, after the class.
    EXPECT_EQ(table[1][1], GetParam().shown);
}

// A leading =, +, - or @ gets an apostrophe, but a leading space does not. Text a spreadsheet
// would read as a number, date or truth value, including full-width digits, becomes a ="…"
// formula, while ordinary text stays as it is.
INSTANTIATE_TEST_SUITE_P(Names, CsvCells,
                         ::testing::Values(CellCase{"=1+2", "'=1+2"}, CellCase{"+81 3", "'+81 3"},
                                           CellCase{"-2+3", "'-2+3"}, CellCase{"@SUM(A1)", "'@SUM(A1)"},
                                           CellCase{"o\"neil, j", "o\"neil, j"}, CellCase{"さくら", "さくら"},
                                           CellCase{" =1", " =1"},
                                           // What a spreadsheet reads as a number, a date or
                                           // a truth value is a formula giving the text.
                                           CellCase{"0012", "=\"0012\""}, CellCase{"1e5", "=\"1e5\""},
                                           CellCase{"6/15", "=\"6/15\""}, CellCase{"１２", "=\"１２\""},
                                           CellCase{"TRUE", "=\"TRUE\""}, CellCase{"5年1組", "5年1組"},
                                           CellCase{"e", "e"}));

// Names in the ="…" form, figures as plain numbers, the class too.
TEST(SummaryCsvWriter, KeepsNumberLikeNamesTextButFiguresNumbers) {
    auto lines = fixture::sakuraLines();
    lines[0] = "ミルタナ '0012'";
    std::vector<ParsedRecordFile> parsed;
    const Summary summary =
        summarise({fixture::source("007/x_0615_0905.REC", "007", lines, fixture::day(2024, 6, 15))}, parsed);
    const std::string csv = SummaryCsvWriter::write(summary);
    // In the raw output each field is quoted, so the formula's inner quotes appear doubled; the
    // class and the name take the formula form, and the figures are bare digits.
    EXPECT_NE(csv.find("\r\n\"=\"\"007\"\"\",\"=\"\"0012\"\"\",\"1\",\"1\",\"0\",\"5\""), std::string::npos) << csv;
}

// A summary without some files says so on every row, in a column of its
// own after all the others, with the period beside it.
TEST(SummaryCsvWriter, MarksAPartialSummaryOnEveryRowAfterTheColumnsReadersUse) {
    std::vector<ParsedRecordFile> parsed;
    Summary summary = summarise(
        {fixture::source("5年1組/さくら_0615_0905.REC", "5年1組", fixture::sakuraLines(), fixture::day(2024, 6, 15))},
        parsed);
    const Table whole = readCsv(SummaryCsvWriter::write(summary));
    // One unread file is enough to make the summary partial; a period is set so that its column
    // changes as well.
    summary.unreadFiles.push_back({"5年1組/けん_0615_0905.REC", "権限がありません"});
    summary.period = SummaryPeriod::between(fixture::day(2024, 6, 10), fixture::day(2024, 6, 16));
    const Table part = readCsv(SummaryCsvWriter::write(summary));
    ASSERT_EQ(part.size(), whole.size());
    // The three leading columns are class, name and level, then each figure column appears twice:
    // per level and for all levels.
    const std::size_t columns = 3 + 2 * FigureColumns::all().size();
    EXPECT_EQ(part[0][columns], "期間");
    EXPECT_EQ(part[0][columns + 1], "注意");
    for (std::size_t r = 1; r < part.size(); ++r) {
        ASSERT_EQ(part[r].size(), columns + 2);
        // The columns before stay as they are.
        EXPECT_EQ(std::vector(part[r].begin(), part[r].begin() + static_cast<std::ptrdiff_t>(columns)),
                  std::vector(whole[r].begin(), whole[r].begin() + static_cast<std::ptrdiff_t>(columns)));
        // A complete summary over every day shows this period label and leaves the note blank.
        EXPECT_EQ(whole[r][columns], "すべての日");
        EXPECT_EQ(whole[r][columns + 1], "");
        EXPECT_EQ(part[r][columns], "2024/06/10〜2024/06/16");
        EXPECT_TRUE(part[r][columns + 1].starts_with("一部のまとめ")) << part[r][columns + 1];
    }
    // Nothing read at all: a row with the note alone.
    Summary nothing;
    nothing.unreadFiles.push_back({".", "権限がありません"});
    const Table empty = readCsv(SummaryCsvWriter::write(nothing));
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[1][0], "");
    EXPECT_TRUE(empty[1][columns + 1].starts_with("一部のまとめ"));
}

TEST(SummaryCsvWriter, WritesOnlyTheHeadingsForAnEmptyFolder) {
    const Table table = readCsv(SummaryCsvWriter::write(Summary{}));
    ASSERT_EQ(table.size(), 1u);
    // Even with no data, the header lists every column, period and note included.
    EXPECT_EQ(table[0].size(), 3 + 2 * FigureColumns::all().size() + 2);
}

} // namespace
} // namespace mirutana::figures
