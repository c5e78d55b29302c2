/*
 * Writes the summary as CSV text. It starts with a UTF-8 byte-order mark and a header row, then
 * for each pupil gives a row per practiced level and a last row for all levels together.
 */
#include "summary/core/SummaryCsvWriter.h"

#include "summary/core/FigureText.h"

#include <initializer_list>

namespace mirutana::summary {
namespace {

void appendRow(std::string &out, std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string &field : fields) {
        if (!first) out += ',';
        first = false;
        out += '"';
        for (char c : field) {
            // A quote inside a field is doubled, so a"b is written as "a""b".
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
}

} // namespace

std::string SummaryCsvWriter::write(const Summary &summary) {
    std::string out = "\xEF\xBB\xBF";
    appendRow(out, {"クラス", "名前", "レベル", "終えたセット", "途中で終わったセット", "問題数", "○ 1回目で正解",
                    "△ 2回目以降で正解", "× 3回まちがい", "○の割合(%)", "△の割合(%)", "×の割合(%)",
                    "1問の時間の中央値(秒)", "小数点の位置のまちがい", "書き方のまちがい", "最後の日"});
    for (const PupilSummary &pupil : summary.pupils) {
        // The loop runs one step past kLevels and maps that last step to index 0, where the
        // all-levels figures sit, so that row follows the single levels.
        for (int level = 1; level <= PupilSummary::kLevels + 1; ++level) {
            // All levels together come last.
            const int shown = level > PupilSummary::kLevels ? 0 : level;
            const LevelFigures &f = pupil.levels[static_cast<std::size_t>(shown)];
            // A level with no practice gives no row, including the all-levels row.
            if (!f.practiced()) continue;
            appendRow(out, {pupil.className, pupil.name, shown == 0 ? "全レベル" : std::to_string(shown),
                            std::to_string(f.setsFinished), std::to_string(f.setsCutShort), std::to_string(f.problems),
                            std::to_string(f.firstTry), std::to_string(f.later), std::to_string(f.wrongThrice),
                            FigureText::percent(f.firstTry, f.problems), FigureText::percent(f.later, f.problems),
                            FigureText::percent(f.wrongThrice, f.problems), FigureText::seconds(f.medianSeconds),
                            std::to_string(f.decimalPointErrors), std::to_string(f.formErrors),
                            FigureText::date(f.lastDate)});
        }
    }
    return out;
}

} // namespace mirutana::summary
