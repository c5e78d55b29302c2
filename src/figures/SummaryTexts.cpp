/*
 * Builds the Japanese texts of the teacher's summary views from the Summary, its figures and the
 * folder's status. Most of these are plain formatters that join counts and shares with fixed
 * words. folderStatus puts the counts and the folder's state into one status line and reports
 * whether it warns. struggleLines picks the practiced levels of the chosen classes and orders them
 * for the struggle table, whose column captions struggleCaptions gives.
 */
#include "figures/SummaryTexts.h"

#include "figures/FigureColumns.h"
#include "figures/FigureText.h"
#include "figures/SummaryCalculator.h"

#include <algorithm>
#include <cstdio>

namespace mirutana::figures {

std::string SummaryTexts::timeOfDay(int seconds) {
    char text[16];
    // Hours wrap at 24: 32730 gives "9:05:30" and 90000 gives "1:00:00".
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return text;
}

// Steps in order: the base line of counts; a missing folder replaces it entirely; otherwise unread
// files or the last look are appended; finally a slow look is put in front. warn starts true and
// is cleared only in the two plain cases.
std::string SummaryTexts::folderStatus(const Summary &summary, const Look &look, bool &warn) {
    std::string text = look.folder + " ・ " + FigureText::period(summary.period) + " ・ 記録ファイル " +
                       std::to_string(summary.recordFiles) + " ・ 写しファイル " + std::to_string(summary.copyFiles) +
                       " ・ セット " + std::to_string(summary.sets) + " ・ 読めなかった行 " +
                       std::to_string(summary.unreadableLines);
    // The hand-ins part appears only when the summary has hand-in figures.
    if (summary.handIns) text += " ・ " + handIns(*summary.handIns, summary.pupils.size());
    warn = true;
    if (look.missing) {
        text = "フォルダが見つかりません: " + look.folder + " ・ 下は " + (look.readAt.empty() ? "—" : look.readAt) +
               " に読んだときのまとめです。フォルダがもどると読み直します（最後に見たのは " +
               (look.lookedAt.empty() ? "—" : look.lookedAt) + "）";
    } else if (!summary.unreadFiles.empty()) {
        text += " ・ 読めなかったファイル・フォルダ " + std::to_string(summary.unreadFiles.size()) +
                "（その分が欠けた、一部のまとめです）・ " + look.readAt + " に読みました";
    } else if (!look.lookedAt.empty()) {
        text += " ・ フォルダの変化を見ています（最後に見たのは " + look.lookedAt + "）";
        warn = false;
    } else {
        warn = false;
    }
    // This is checked last, so the slow notice also comes before the missing-folder text and
    // always warns. readingForMs is cut to whole seconds: 12500 ms shows as 12.
    if (look.slow) {
        text = "フォルダの応答が遅くなっています（" + std::to_string(look.readingForMs / 1000) +
               " 秒たっても読み終わりません）・ " + text;
        warn = true;
    } else if (look.reading && look.lookedAt.empty()) {
        text = "読んでいます… ・ " + text;
    }
    return text;
}

std::string SummaryTexts::handIns(const HandIns &handIns, std::size_t pupils) {
    std::string text = "zip " + std::to_string(handIns.zips) + " ・ そのファイル " + std::to_string(handIns.files) +
                       " ・ 児童 " + std::to_string(pupils) + "人";
    // The differing and refused parts are added only when there is something to tell.
    if (!handIns.differing.empty())
        text +=
            " ・ 中身のちがう同じ名前のファイル " + std::to_string(handIns.differing.size()) + "（どれも読みました）";
    if (handIns.refused > 0) text += " ・ 受け取れなかったもの " + std::to_string(handIns.refused);
    return text;
}

std::string SummaryTexts::keyFigures(const LevelFigures &f) {
    // Without problems, no shares are given, so percent is never asked about zero problems.
    if (f.problems == 0) return "まだ答えた問題がありません";
    std::string text = "問題 " + std::to_string(f.problems) + " ・ ○ 1回目で正解 " +
                       FigureText::percent(f.firstTry, f.problems) + "% ・ △ 2回目以降 " +
                       FigureText::percent(f.later, f.problems) + "% ・ × 3回まちがい " +
                       FigureText::percent(f.wrongThrice, f.problems) + "%";
    // The decimal-point count is always shown, even when zero; the last day only when there is
    // one.
    text += " ・ 小数点の位置のまちがい " + std::to_string(f.decimalPointErrors) + "回";
    if (f.lastDate) text += " ・ 最後の日 " + FigureText::date(f.lastDate);
    return text;
}

std::string SummaryTexts::share(int count, int problems) {
    // Empty, not "0%", when problems is zero or less.
    return problems > 0 ? FigureText::percent(count, problems) + "%" : std::string();
}

std::string SummaryTexts::everyoneTitle(std::size_t pupils) {
    return "すべてのクラス（" + std::to_string(pupils) + "人）";
}

std::string SummaryTexts::classTitle(const std::string &name, std::size_t pupils) {
    return name + "（" + std::to_string(pupils) + "人）";
}

std::string SummaryTexts::pupilsWorking(int pupils) { return pupils > 0 ? pupilCount(pupils) : std::string(); }

// Takes the first column whose caption mentions the written form. Its multi-line caption is
// flattened by removing the newlines. Returns empty when no column matches.
std::string SummaryTexts::formNote() {
    for (const FigureColumn &column : FigureColumns::all())
        if (column.caption.find("書き方") != std::string::npos) {
            std::string caption = column.caption;
            caption.erase(std::remove(caption.begin(), caption.end(), '\n'), caption.end());
            return caption + ": " + column.tip;
        }
    return {};
}

// Built from the same constants as struggles(), so the note follows them: the share 0.7 times ten,
// cut to an int, reads as 7割.
std::string SummaryTexts::struggleNote() {
    return "つまずいている児童: そのレベルで" + std::to_string(SummaryCalculator::kStruggleMinProblems) +
           "問以上解いて、1回目で正解したのが" +
           std::to_string(static_cast<int>(SummaryCalculator::kStruggleFirstTryShare * 10)) + "割に届かない児童";
}

std::vector<std::string> SummaryTexts::struggleCaptions() {
    // One caption per column of the struggle table, in column order; "\n" breaks a caption over
    // two lines.
    return {"クラス",    "レベル",    "取り組んだ\n児童", "つまずいて\nいる児童", "問題数",
            "○の\n割合", "×の\n割合", "1問の\n時間(秒)",  "小数点の\n位置",       "つまずいている児童の名前"};
}

// The classes are indices into summary.classes. Each line points into that vector, so the lines
// hold only while it stays unchanged.
std::vector<SummaryTexts::StruggleLine> SummaryTexts::struggleLines(const Summary &summary,
                                                                    const std::vector<std::size_t> &classes) {
    std::vector<StruggleLine> lines;
    for (std::size_t c : classes)
        for (int level = 1; level <= PupilSummary::kLevels; ++level)
            if (summary.classes[c].levels[static_cast<std::size_t>(level)].pupils > 0)
                lines.push_back({&summary.classes[c], level});
    // Most pupils struggling first.
    std::stable_sort(lines.begin(), lines.end(), [](const StruggleLine &a, const StruggleLine &b) {
        // The stable sort keeps the given class order, then level order, among equal shares.
        return a.figures().strugglingShare() > b.figures().strugglingShare();
    });
    return lines;
}

std::string SummaryTexts::pupilCount(int pupils) { return std::to_string(pupils) + "人"; }

std::string SummaryTexts::unreadCaption(std::size_t files, int lines) {
    // With no unread files, the caption names only the lines.
    if (files == 0) return "読めなかった行（" + std::to_string(lines) + "）";
    return "読めなかったもの（ファイル・フォルダ " + std::to_string(files) + "、行 " + std::to_string(lines) + "）";
}

std::string SummaryTexts::setsCaption(std::size_t sets) { return "セットと答え（" + std::to_string(sets) + "）"; }

std::string SummaryTexts::mistakesCaption(int mistakes) { return "まちがいの種類（" + std::to_string(mistakes) + "）"; }

std::string SummaryTexts::strugglingNames(const ClassLevel &level) {
    std::string names;
    // "、" goes only between names, so an empty list gives "".
    for (const std::string &name : level.strugglingPupils) names += (names.empty() ? "" : "、") + name;
    return names;
}

std::string SummaryTexts::mistakesTitle(const std::string &pupil, const SummaryPeriod &period) {
    return pupil + " のまちがいの種類（" + FigureText::period(period) + "）";
}

std::string SummaryTexts::noMistakes() { return "まちがえた答えはありません。"; }

std::string SummaryTexts::mistakesCounted(std::size_t listed, int unlisted) {
    // Nothing is said when every set is listed, that is when unlisted is zero or less.
    if (unlisted <= 0) return {};
    return "新しい " + std::to_string(listed) + " セットのまちがいを数えています（それより古い " +
           std::to_string(unlisted) + " セットは一覧の表にだけ数えています）。";
}

std::string SummaryTexts::times(int count) { return std::to_string(count) + "回"; }

std::string SummaryTexts::filesNotReadAgain(const std::vector<std::string> &files) {
    std::string text = "読み直せなかったファイル: ";
    // With no files, only the label is returned.
    for (std::size_t i = 0; i < files.size(); ++i) text += (i ? "、" : "") + files[i];
    return text;
}

} // namespace mirutana::figures
