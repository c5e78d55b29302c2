#pragma once

#include "summary/core/ParsedRecordFile.h"
#include "summary/core/RecordSetIndex.h"
#include "summary/core/Summary.h"
#include "summary/core/SummaryOptions.h"

#include <vector>

namespace mirutana::summary {

// Puts the files of a folder together: the record files' sets, what the
// copy files add beyond them, every set counted once, and the figures.
class SummaryBuilder {
public:
    // Unreadable lines kept to show for the whole folder; all are counted.
    static constexpr std::size_t kUnreadableShown = 200;

    // Every set is counted once over all the files; the figures are those of
    // the sets in the options' period.
    static Summary build(const std::vector<const ParsedRecordFile *> &files, const SummaryOptions &options = {});

    // The class of a copy file. A copy folder is no class of its own: a copy
    // file joins the class whose record files hold its pupil (of several,
    // the one whose record files hold the copy's sets); a copy whose pupil
    // has no record files stays where its place in the folder puts it.
    static std::string classOfCopy(const ParsedRecordFile &copy, const RecordSetIndex &records);
};

} // namespace mirutana::summary
