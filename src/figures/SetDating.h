#pragma once

#include "figures/RecordFileSource.h"
#include "rules/RecordFileName.h"

#include <chrono>
#include <optional>

namespace mirutana::figures {

// The date of each set of a file. A record file's name carries the month and
// day of its sign-in and the file's last change the year; a copy file's
// name has no date, so its last change gives the date. Sets that start after
// midnight belong to the next day.
class SetDating {
public:
    SetDating() = default;
    SetDating(const RecordFileSource &source, const std::optional<rules::RecordFileName> &name);

    // The date of a set that started at this time of day.
    std::chrono::sys_days dateOf(int startSeconds) const;

private:
    std::chrono::sys_days anchorDay_{};
    int anchorSeconds_ = 0;
    bool anchorIsSignIn_ = false;
};

} // namespace mirutana::figures
