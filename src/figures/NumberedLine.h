#pragma once

#include "rules/MistakeKind.h"
#include "rules/RecordLine.h"

#include <cstdint>
#include <string_view>

namespace mirutana::figures {

// One judged answer, kept small: a year's file holds hundreds of thousands
// of them. The line and the problem are kept as hashes, enough to tell the
// same set in two files and the attempts at one problem.
struct AnswerAttempt {
    std::uint64_t text = 0;    // hash of the whole line
    std::uint32_t problem = 0; // hash of the problem, "0.4 X 3": only neighbours are compared
    std::int32_t total = 0;    // seconds; the drill writes no more than a day's
    std::int32_t taken = 0;
    std::uint16_t levels = 0; // bit l: the problem can come from level l
    bool right = false;
    rules::MistakeKind mistake = rules::MistakeKind::Other;

    bool fits(int level) const { return level >= 1 && level <= 15 && (levels >> level & 1u) != 0; }
};
static_assert(sizeof(AnswerAttempt) <= 24);

// A readable line of a file with its place in the file (from 1).
struct NumberedLine {
    int number = 0;
    rules::RecordLineKind kind = rules::RecordLineKind::Unreadable;
    int level = 0;    // LevelStart, MenuReturn
    int seconds = -1; // LevelStart, MenuReturn
    AnswerAttempt answer;

    static NumberedLine of(int number, std::string_view text, const rules::RecordLine &line);
};

} // namespace mirutana::figures
