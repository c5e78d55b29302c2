#pragma once

#include "figures/NumberedLine.h"

#include <chrono>
#include <string>
#include <vector>

namespace mirutana::figures {

// One set: a level start and the answers that followed it, up to the return
// to the menu. A set is finished when it ended as the drill ends a set (a
// right answer that settles its 5th, 8th or 10th problem, or a later one
// after ×); any other set was cut short: left with the band's menu button,
// or the drill was quit or crashed, or a write failed.
struct PracticeSet {
    std::string pupil;
    std::string className;
    std::string sourcePath; // the file it was read from, relative to the folder
    bool fromCopy = false;
    int level = 0;
    int startSeconds = 0; // time of day of the level start
    std::chrono::sys_days date{};
    bool ended = false;    // closed by its return to the menu, so all there
    bool finished = false; // ended as the drill ends a set
    int lineNumber = 0;    // of the level start
    std::vector<AnswerAttempt> answers;
};

} // namespace mirutana::figures
