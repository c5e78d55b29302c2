#pragma once

#include "summary/core/RecordLine.h"

#include <chrono>
#include <string>
#include <vector>

namespace mirutana::summary {

// One judged answer of a set, with the line it was read from.
struct AnswerAttempt {
    std::string text; // the line as read, to tell the same set in two files
    RecordLine line;
    int lineNumber = 0;
};

// One set: a level start and the answers that followed it, up to the return
// to the menu. A set without its menu-return line was cut short (the drill
// was quit or crashed, or a write failed).
struct PracticeSet {
    std::string pupil;
    std::string className;
    std::string sourcePath; // the file it was read from, relative to the folder
    bool fromCopy = false;
    int level = 0;
    int startSeconds = 0; // time of day of the level start
    std::chrono::sys_days date{};
    bool finished = false;
    int lineNumber = 0; // of the level start
    std::vector<AnswerAttempt> answers;
};

} // namespace mirutana::summary
