#pragma once

#include "figures/MistakeDigest.h"
#include "figures/SetDetail.h"
#include "figures/Summary.h"

#include <chrono>
#include <string>
#include <vector>

namespace mirutana::summaryweb {

// The summary page's views (web/src/summary/Protocol.ts: SummaryView,
// PupilDetailView) as JSON, made from the figures and the texts the
// desktop's window shows.
class ViewJson {
public:
    // What the summary view tells besides the figures.
    struct Frame {
        std::string sourceName;
        std::string status; // the status line
        bool warn = false;  // it tells of something wrong
        bool following = false;
        bool missing = false; // the folder went: the figures are of before
        std::chrono::sys_days today{};
    };
    static std::string summary(const figures::Summary &summary, const Frame &frame);

    // A pupil's sets read again, from `offset` on, and the mistakes of all
    // their sets.
    struct PupilPage {
        const figures::PupilSummary &pupil;
        const figures::SummaryPeriod &period;
        std::size_t offset;
        const std::vector<figures::SetDetail> &sets;
        const figures::MistakeDigest &digest;
        const std::vector<std::string> &unread; // files not read again
    };
    static std::string pupil(const PupilPage &page);

    // "2026-06-15"
    static std::string isoDate(std::chrono::sys_days day);
};

} // namespace mirutana::summaryweb
