/*
 * Turns one parsed record line into a compact form that keeps its line number. For answer lines it
 * also stores hashes instead of the texts, times clamped to a year, a bit for each level the
 * problem fits, and the kind of any mistake.
 */
#include "figures/NumberedLine.h"

#include "rules/LevelRules.h"
#include "rules/MistakeClassifier.h"

#include <algorithm>
#include <functional>
#include <string>

namespace mirutana::figures {
namespace {

// The reader takes at most 12 digits; more than a year is no time of a set.
std::int32_t clampSeconds(long long seconds) {
    // One year is 31,622,400 seconds, which fits in int32. Only large values are clamped.
    constexpr long long kYear = 366LL * 24 * 3600;
    return static_cast<std::int32_t>(std::min(seconds, kYear));
}

} // namespace

NumberedLine NumberedLine::of(int number, std::string_view text, const rules::RecordLine &line) {
    NumberedLine n;
    n.number = number;
    n.kind = line.kind;
    n.level = line.level;
    n.seconds = line.seconds;
    if (line.kind != rules::RecordLineKind::Answer) return n;
    AnswerAttempt &a = n.answer;
    // Hashes of the raw line and of "factor X multiplier" (cut to 32 bits) let lines and problems
    // be compared without keeping their text.
    a.text = std::hash<std::string_view>{}(text);
    a.problem = static_cast<std::uint32_t>(std::hash<std::string>{}(line.factor + " X " + line.multiplier));
    a.total = clampSeconds(line.total);
    a.taken = clampSeconds(line.taken);
    // Bit n marks level n, so bit 0 is unused: a problem fitting levels 2 and 3 gives 0b1100 = 12.
    for (int level = 1; level <= rules::LevelRules::kLevels; ++level)
        if (rules::LevelRules::fits(level, line.factor, line.multiplier))
            a.levels |= static_cast<std::uint16_t>(1u << level);
    a.right = line.right;
    // Only wrong answers get a mistake kind.
    if (!line.right) a.mistake = rules::MistakeClassifier::classify(line.factor, line.multiplier, line.answer);
    return n;
}

} // namespace mirutana::figures
