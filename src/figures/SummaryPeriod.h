#pragma once

#include <chrono>
#include <optional>

namespace mirutana::figures {

// The days whose sets the teacher looks at; an open end reaches as far as
// the records go.
struct SummaryPeriod {
    std::optional<std::chrono::sys_days> from;
    std::optional<std::chrono::sys_days> to;

    bool contains(std::chrono::sys_days day) const { return (!from || *from <= day) && (!to || day <= *to); }
    bool isAll() const { return !from && !to; }

    static SummaryPeriod all() { return {}; }
    static SummaryPeriod day(std::chrono::sys_days day) { return {day, day}; }
    // The last seven days, today among them.
    static SummaryPeriod week(std::chrono::sys_days today) { return {today - std::chrono::days{6}, today}; }
    static SummaryPeriod between(std::chrono::sys_days from, std::chrono::sys_days to) {
        return from <= to ? SummaryPeriod{from, to} : SummaryPeriod{to, from};
    }

    bool operator==(const SummaryPeriod &) const = default;
};

} // namespace mirutana::figures
