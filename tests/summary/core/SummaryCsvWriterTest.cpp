/*
 * Checks the text SummaryCsvWriter makes from a summary. A record file is parsed and built into a
 * summary, and the output must match byte for byte: byte order mark, quoted headings and fields,
 * CR LF line ends. An empty summary must give the heading row alone.
 */
#include "summary/core/SummaryCsvWriter.h"
#include "summary/RecordFixture.h"
#include "summary/core/RecordFileParser.h"
#include "summary/core/SummaryBuilder.h"

#include <gtest/gtest.h>

namespace mirutana::summary {
namespace {

TEST(SummaryCsvWriter, WritesUtf8WithByteOrderMarkCrLfAndQuotedFields) {
    // A name with a double quote and a comma, as typed at sign-in.
    auto lines = fixture::sakuraLines();
    // The name holds a double quote and a comma, so the writer must quote the field and double the
    // quote, giving "o""neil, j".
    lines[0] = "ミルタナ 'o\"neil, j'";
    const auto parsed = RecordFileParser::parse(
        fixture::source("5年1組/o\"neil, j_0615_0905.REC", "5年1組", lines, fixture::day(2024, 6, 15)));
    const Summary summary = SummaryBuilder::build({&parsed});

    // The 全レベル row adds up the level rows: 5 + 1 = 6 problems with 4 + 1 = 5 ○ and one △, so 5/6
    // gives 83.3% and 1/6 gives 16.7%.
    const std::string expected =
        "\xEF\xBB\xBF"
        "\"クラス\",\"名前\",\"レベル\",\"終えたセット\",\"途中で終わったセット\",\"問題数\",\"○ 1回目で正解\","
        "\"△ 2回目以降で正解\",\"× 3回まちがい\",\"○の割合(%)\",\"△の割合(%)\",\"×の割合(%)\","
        "\"1問の時間の中央値(秒)\",\"小数点の位置のまちがい\",\"書き方のまちがい\",\"最後の日\"\r\n"
        "\"5年1組\",\"o\"\"neil, j\",\"1\",\"1\",\"0\",\"5\",\"4\",\"1\",\"0\",\"80.0\",\"20.0\",\"0.0\",\"8\","
        "\"0\",\"0\",\"2024/06/15\"\r\n"
        "\"5年1組\",\"o\"\"neil, j\",\"2\",\"1\",\"0\",\"1\",\"1\",\"0\",\"0\",\"100.0\",\"0.0\",\"0.0\",\"12\","
        "\"0\",\"0\",\"2024/06/15\"\r\n"
        "\"5年1組\",\"o\"\"neil, j\",\"全レベル\",\"2\",\"0\",\"6\",\"5\",\"1\",\"0\",\"83.3\",\"16.7\",\"0.0\","
        "\"9.5\",\"0\",\"0\",\"2024/06/15\"\r\n";
    EXPECT_EQ(SummaryCsvWriter::write(summary), expected);
}

TEST(SummaryCsvWriter, WritesOnlyTheHeadingsForAnEmptyFolder) {
    const std::string csv = SummaryCsvWriter::write(Summary{});
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF\"クラス\""));
    // A single newline in the whole text means the heading row and nothing more.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1);
    EXPECT_TRUE(csv.ends_with("\"最後の日\"\r\n"));
}

} // namespace
} // namespace mirutana::summary
