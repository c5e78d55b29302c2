#pragma once

#include "figures/ParsedRecordFile.h"
#include "figures/RecordSetIndex.h"
#include "figures/Summary.h"
#include "figures/SummaryOptions.h"

#include "figures/PupilResult.h"

#include <chrono>
#include <optional>
#include <vector>

namespace mirutana::figures {

// Puts the files of a folder together: the record files' sets, what the
// copy files add beyond them, every set counted once, and the figures.
class SummaryBuilder {
public:
    // Unreadable lines kept to show for the whole folder; all are counted.
    static constexpr std::size_t kUnreadableShown = 200;

    // Every set is counted once over all the files; the figures are those of
    // the sets in the options' period.
    static Summary build(const std::vector<const ParsedRecordFile *> &files, const SummaryOptions &options = {});

    // The sets of one pupil name are counted apart from all others (a set
    // and its copy are the same work only for the same pupil), so a summary
    // is put together from what the files of each name give.
    struct Part {
        std::vector<PupilResult> pupils;
        int recordFiles = 0;
        int copyFiles = 0;
        int sets = 0;
        int duplicateSets = 0;
        int linesOutsideSets = 0;
        std::optional<std::chrono::sys_days> newestDay;
    };
    // The files of one pupil name.
    static Part buildPart(const std::vector<const ParsedRecordFile *> &files, const SummaryPeriod &period);
    // The summary of the parts of all names; `files` are all of them, for
    // their unreadable lines.
    static Summary assemble(const std::vector<const Part *> &parts, const std::vector<const ParsedRecordFile *> &files,
                            const SummaryOptions &options);

    // The class of a copy file. A copy file lying in a class's folder
    // belongs to that class whenever the class has record files of its
    // pupil. A copy folder shared above the classes is no class of its own:
    // its copy file joins the class whose record files hold its pupil (of
    // several, the one whose record files hold most of the copy's lines); a
    // copy whose pupil has no record files stays where its place puts it.
    static std::string classOfCopy(const ParsedRecordFile &copy, const RecordSetIndex &records);
};

} // namespace mirutana::figures
