/*
 * Turns sets and problem results into the Japanese texts of the teacher's views, building marks
 * and times from a set's overview fields.
 */
#include "figures/SetTexts.h"

#include "figures/FigureText.h"

#include <cstdio>

namespace mirutana::figures {

std::vector<std::string> SetTexts::captions() {
    return {"日・時刻／問題", "レベル／正答", "結果", "答えたこと（打った通り）", "秒"};
}

std::string SetTexts::clock(int seconds) {
    char text[16];
    // Hours wrap at 24, so 90300 seconds reads "1:05"; minutes are zero-padded.
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 3600 % 24, seconds / 60 % 60);
    return text;
}

std::string SetTexts::marks(const SetOverview &set) {
    return "○" + std::to_string(set.firstTry) + "△" + std::to_string(set.later) + "×" + std::to_string(set.wrongThrice);
}

std::string SetTexts::outcome(rules::ProblemResult outcome) {
    const std::string_view mark = rules::resultMark(outcome);
    // A result whose mark is empty shows a dash instead.
    return mark.empty() ? "—" : std::string(mark);
}

std::string SetTexts::result(bool workingNow, bool finished) {
    return workingNow ? "いま解いています" : finished ? "終えた" : "途中で終わった";
}

// The level text comes from FigureText and is followed by the set's tallies.
std::string SetTexts::working(const SetOverview &set) { return "▶" + FigureText::level(set.level) + " " + marks(set); }

std::string SetTexts::workingSince(const SetOverview &set) { return clock(set.startSeconds) + " から解いています"; }

} // namespace mirutana::figures
