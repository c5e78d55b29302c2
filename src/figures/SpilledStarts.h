#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

namespace mirutana::figures {

// The starts (day, level, time of day) of the sets a huge file counted and
// let go, in fixed room: a bit for each second of the three days around the
// first, which is all the days a record file's sets can fall on (its
// sign-in's and the next). A copy's set that starts at one of them is the
// same work, and is not counted again.
class SpilledStarts {
public:
    void mark(std::chrono::sys_days date, int level, int seconds) {
        if (bits_.empty()) {
            first_ = date - std::chrono::days{1};
            bits_.assign(kDays * kLevelSlots * kSecondsPerDay, false);
        }
        if (const auto i = index(date, level, seconds)) bits_[*i] = true;
    }
    bool has(std::chrono::sys_days date, int level, int seconds) const {
        const auto i = index(date, level, seconds);
        return i && bits_[*i];
    }
    // The same start on that day or one before it: a copy is dated by its
    // last change, which may be days after its sets.
    bool hasOnOrBefore(std::chrono::sys_days date, int level, int seconds) const {
        for (std::size_t day = 0; day < kDays; ++day)
            if (first_ + std::chrono::days{day} <= date && has(first_ + std::chrono::days{day}, level, seconds))
                return true;
        return false;
    }
    bool empty() const { return bits_.empty(); }

private:
    static constexpr std::size_t kDays = 3;
    static constexpr std::size_t kLevelSlots = 16;
    static constexpr std::size_t kSecondsPerDay = 24 * 3600;

    std::optional<std::size_t> index(std::chrono::sys_days date, int level, int seconds) const {
        if (bits_.empty()) return std::nullopt;
        const auto day = (date - first_).count();
        if (day < 0 || day >= static_cast<long>(kDays) || level < 0 || level >= static_cast<int>(kLevelSlots) ||
            seconds < 0 || seconds >= static_cast<int>(kSecondsPerDay))
            return std::nullopt;
        return (static_cast<std::size_t>(day) * kLevelSlots + static_cast<std::size_t>(level)) * kSecondsPerDay +
               static_cast<std::size_t>(seconds);
    }

    std::chrono::sys_days first_{};
    std::vector<bool> bits_;
};

} // namespace mirutana::figures
