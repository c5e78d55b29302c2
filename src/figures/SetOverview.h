#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace mirutana::figures {

// One set of a pupil as the teacher's list shows it, with the place of its
// lines in the folder so that its answers can be read again as typed.
struct SetOverview {
    // The file, relative to the folder; shared by the sets of a file, since
    // a year's file holds a great many.
    std::shared_ptr<const std::string> source;
    bool fromCopy = false;
    int lineNumber = 0; // of the level start
    std::chrono::sys_days date{};
    int startSeconds = 0; // time of day of the level start
    int lastSeconds = 0;  // time of day of its last answer (or the start)
    int level = 0;
    bool ended = false;
    bool finished = false;
    int problems = 0; // settled
    int firstTry = 0;
    int later = 0;
    int wrongThrice = 0;
    int unsettled = 0;

    const std::string &sourcePath() const { return *source; }
};

} // namespace mirutana::figures
