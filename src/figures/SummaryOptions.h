#pragma once

#include "figures/SummaryPeriod.h"

#include <chrono>
#include <optional>

namespace mirutana::figures {

// A local day and time of day.
struct LocalMoment {
    std::chrono::sys_days day{};
    int seconds = 0;
};

// What a summary covers: the sets of a period, and, while a lesson is
// followed, the moment that tells who is working now.
struct SummaryOptions {
    SummaryPeriod period;
    std::optional<LocalMoment> now;
};

} // namespace mirutana::figures
