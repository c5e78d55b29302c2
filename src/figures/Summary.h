#pragma once

#include "figures/ClassSummary.h"
#include "figures/HandIns.h"
#include "figures/PupilSummary.h"
#include "figures/SummaryPeriod.h"
#include "figures/UnreadFile.h"
#include "figures/UnreadableLine.h"

#include <chrono>
#include <optional>
#include <vector>

namespace mirutana::figures {

// Everything the teacher sees of a folder.
struct Summary {
    std::vector<PupilSummary> pupils;  // by class, then name
    std::vector<ClassSummary> classes; // by name
    int recordFiles = 0;
    int copyFiles = 0;
    SummaryPeriod period; // the figures are of the sets of these days
    int sets = 0;         // in the period
    // The newest day with a set, whatever the period.
    std::optional<std::chrono::sys_days> newestDay;
    int duplicateSets = 0; // the same set found again, in a copy or a second file
    int linesOutsideSets = 0;
    int unreadableLines = 0;
    std::vector<UnreadableLine> unreadable; // the first ones, to show
    // What could not be read: while it is not empty, the figures are not
    // the whole folder's and are never shown or exported as if they were.
    std::vector<UnreadFile> unreadFiles;
    bool folderMissing = false; // the folder itself is gone
    // Read from handed-in zips: what they brought.
    std::optional<HandIns> handIns;

    bool complete() const { return unreadFiles.empty() && !folderMissing; }

    // Whether a later summing up of the same files shows what this one
    // does: the same period, and, as time passes, the same pupils working now.
    bool showsTheSameMomentAs(const Summary &later) const {
        if (!(later.period == period) || later.pupils.size() != pupils.size()) return false;
        for (std::size_t i = 0; i < pupils.size(); ++i)
            if (later.pupils[i].workingSet != pupils[i].workingSet) return false;
        return true;
    }

    const PupilSummary *findPupil(const std::string &className, const std::string &name) const {
        for (const auto &pupil : pupils)
            if (pupil.className == className && pupil.name == name) return &pupil;
        return nullptr;
    }
};

} // namespace mirutana::figures
