/*
 * Checks, by exact string comparison, the texts the figures code shows the teacher: the folder
 * status line with its warning flag, a level's key figures, the set texts, and the note on how
 * many sets the mistakes count. Any change to wording, separators or number format fails here.
 * Each case names itself in the failure output.
 */
#include "figures/SummaryTexts.h"
#include "figures/SetTexts.h"

#include <gtest/gtest.h>

namespace mirutana::figures {
namespace {

// Builds a calendar day from year, month and day, the form the summary period and the figures'
// dates take.
std::chrono::sys_days day(int y, unsigned m, unsigned d) {
    return std::chrono::sys_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

// The status line in each state the window and the page show it in.
TEST(SummaryTexts, StatusLineTellsWhatWasReadAndWhatIsWrong) {
    Summary summary;
    summary.period = SummaryPeriod::day(day(2024, 6, 15));
    summary.recordFiles = 3;
    summary.copyFiles = 1;
    summary.sets = 7;
    summary.unreadableLines = 2;
    const std::string counts =
        "4年1組 ・ 2024/06/15 ・ 記録ファイル 3 ・ 写しファイル 1 ・ セット 7 ・ 読めなかった行 2";
    // A copy of the summary with one file that could not be read; only the "files not read" case
    // uses it, and that case expects the warning and the partial-summary wording.
    Summary unread = summary;
    unread.unreadFiles.push_back({"a.REC", "読む権限がありません"});

    // Each case pairs a summary and a Look with the exact line and warning expected; the Look is
    // brace-initialised in its members' declaration order.
    const struct {
        const char *what;
        const Summary &summary;
        SummaryTexts::Look look;
        std::string text;
        bool warn;
    } cases[] = {
        {"read once", summary, {"4年1組", "9:05:00", "", false, false, false, 0}, counts, false},
        {"followed",
         summary,
         {"4年1組", "9:05:00", "9:05:03", false, false, false, 0},
         counts + " ・ フォルダの変化を見ています（最後に見たのは 9:05:03）",
         false},
        {"first reading", summary, {"4年1組", "", "", false, true, false, 0}, "読んでいます… ・ " + counts, false},
        {"files not read",
         unread,
         {"4年1組", "9:05:00", "9:05:03", false, false, false, 0},
         counts + " ・ 読めなかったファイル・フォルダ 1（その分が欠けた、一部のまとめです）・ 9:05:00 に読みました",
         true},
        {"gone",
         summary,
         {"4年1組", "9:05:00", "9:06:00", true, false, false, 0},
         "フォルダが見つかりません: 4年1組 ・ 下は 9:05:00 に読んだときのまとめです。フォルダがもどると読み直します"
         "（最後に見たのは 9:06:00）",
         true},
        {"slow",
         summary,
         {"4年1組", "9:05:00", "9:05:03", false, true, true, 7500},
         "フォルダの応答が遅くなっています（7 秒たっても読み終わりません）・ " + counts +
             " ・ フォルダの変化を見ています（最後に見たのは 9:05:03）",
         true},
    };
    for (const auto &c : cases) {
        // warn starts as the opposite of the expected value, so the check below passes only if
        // folderStatus writes the flag in every case rather than leaving it.
        bool warn = !c.warn;
        EXPECT_EQ(SummaryTexts::folderStatus(c.summary, c.look, warn), c.text) << c.what;
        EXPECT_EQ(warn, c.warn) << c.what;
    }
    // 9 * 3600 + 5 * 60 + 3 = 32703 seconds after midnight reads 9:05:03, the hour with no leading
    // zero.
    EXPECT_EQ(SummaryTexts::timeOfDay(9 * 3600 + 5 * 60 + 3), "9:05:03");
}

TEST(SummaryTexts, FiguresAndSetsReadAsTheTeacherKnowsThem) {
    LevelFigures f;
    // A default LevelFigures has no problems, so the no-answers message stands in for the
    // percentages.
    EXPECT_EQ(SummaryTexts::keyFigures(f), "まだ答えた問題がありません");
    f.problems = 6;
    f.firstTry = 5;
    f.later = 1;
    f.decimalPointErrors = 2;
    f.lastDate = day(2024, 6, 15);
    // 5 of 6 on the first try gives 83.3%, 1 of 6 later gives 16.7% and 0 of 6 gives 0.0%: shares
    // carry one decimal, and the line ends with the last date.
    EXPECT_EQ(SummaryTexts::keyFigures(f),
              "問題 6 ・ ○ 1回目で正解 83.3% ・ △ 2回目以降 16.7% ・ × 3回まちがい 0.0% ・ "
              "小数点の位置のまちがい 2回 ・ 最後の日 2024/06/15");
    // Zero of zero gives an empty text rather than a division.
    EXPECT_EQ(SummaryTexts::share(0, 0), "");
    EXPECT_EQ(SummaryTexts::classTitle("4年1組", 28), "4年1組（28人）");
    EXPECT_EQ(SummaryTexts::pupilsWorking(0), "");

    SetOverview set;
    set.level = 3;
    // The start is 9:05:59, and workingSince shows 9:05, so the seconds are dropped and not
    // rounded up.
    set.startSeconds = 9 * 3600 + 5 * 60 + 59;
    set.firstTry = 2;
    set.wrongThrice = 1;
    EXPECT_EQ(SetTexts::working(set), "▶レベル3 ○2△0×1");
    EXPECT_EQ(SetTexts::workingSince(set), "9:05 から解いています");
    EXPECT_EQ(SetTexts::clock(23 * 3600 + 59 * 60), "23:59");
    EXPECT_EQ(SetTexts::outcome(rules::ProblemResult::Open), "—");
    EXPECT_EQ(SetTexts::result(false, true), "終えた");
}

// A huge file's older sets are in the table but not among the mistakes:
// the mistakes say how many sets they count.
TEST(SummaryTexts, MistakesSayWhatTheyCountWhenOlderSetsAreNotListed) {
    // With no older sets left out, the note is empty.
    EXPECT_EQ(SummaryTexts::mistakesCounted(40, 0), "");
    EXPECT_EQ(SummaryTexts::mistakesCounted(1500, 23500),
              "新しい 1500 セットのまちがいを数えています（それより古い 23500 セットは一覧の表にだけ数えています）。");
}

} // namespace
} // namespace mirutana::figures
