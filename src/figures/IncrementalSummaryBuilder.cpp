/*
 * Keeps one summary part per pupil between builds and reuses it when that pupil's list of file
 * pointers matches the last build exactly. held_ keeps the last files alive, so a changed file
 * always arrives at a new address and the pointer comparison cannot mistake it for the old one. A
 * change of period drops every kept part, because parts are counted within a period.
 */
#include "figures/IncrementalSummaryBuilder.h"

#include <map>

namespace mirutana::figures {

Summary IncrementalSummaryBuilder::build(const std::vector<std::shared_ptr<const ParsedRecordFile>> &files,
                                         const SummaryOptions &options) {
    if (!(options.period == period_)) {
        groups_.clear();
        period_ = options.period;
    }
    std::map<std::string, std::vector<const ParsedRecordFile *>> byPupil;
    std::vector<const ParsedRecordFile *> all;
    all.reserve(files.size());
    for (const auto &file : files) {
        // The ordered map visits pupils by name. Within a pupil the files keep their given order,
        // and the comparison below is sensitive to that order.
        byPupil[file->pupil].push_back(file.get());
        all.push_back(file.get());
    }
    std::unordered_map<std::string, Group> groups;
    groups.reserve(byPupil.size());
    rebuilt_ = 0;
    std::vector<const SummaryBuilder::Part *> parts;
    parts.reserve(byPupil.size());
    for (auto &[pupil, pupilFiles] : byPupil) {
        auto old = groups_.find(pupil);
        Group &group = groups[pupil];
        // Compares the pointer vectors element by element, so a file added, removed or reordered
        // rebuilds that pupil's part.
        if (old != groups_.end() && old->second.files == pupilFiles) {
            group = std::move(old->second);
        } else {
            group.part = SummaryBuilder::buildPart(pupilFiles, options.period);
            group.files = std::move(pupilFiles);
            ++rebuilt_;
        }
        // Pointers into an unordered_map's values stay valid through later inserts and through the
        // move into groups_.
        parts.push_back(&group.part);
    }
    Summary summary = SummaryBuilder::assemble(parts, all, options);
    // Pupils missing from this build are dropped from the kept parts.
    groups_ = std::move(groups);
    held_ = files;
    return summary;
}

} // namespace mirutana::figures
