#pragma once

#include "figures/NumberedLine.h"
#include "figures/PracticeSet.h"
#include "figures/SetDating.h"
#include "figures/UnreadableLine.h"
#include "rules/RecordFileName.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace mirutana::summary {

// What one file gave. A record file is grouped into sets at once; a copy
// file keeps its lines, since it can only be grouped once the record files
// it repeats are known.
struct ParsedRecordFile {
    std::string path;
    std::string className;
    bool isCopy = false;
    std::string pupil;
    SetDating dating;
    std::vector<NumberedLine> lines;        // copy files only
    std::deque<PracticeSet> sets;           // record files only
    std::vector<UnreadableLine> unreadable; // the first few
    int unreadableCount = 0;
    int linesOutsideSets = 0;
    bool readFailed = false; // reading stopped on an error: what was read is not the whole file
};

} // namespace mirutana::summary
