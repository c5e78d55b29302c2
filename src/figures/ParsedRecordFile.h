#pragma once

#include "figures/NumberedLine.h"
#include "figures/PracticeSet.h"
#include "figures/PupilTally.h"
#include "figures/SetDating.h"
#include "figures/SpilledStarts.h"
#include "figures/UnreadableLine.h"
#include "rules/RecordFileName.h"

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mirutana::figures {

// What one file gave. A record file is grouped into sets at once; a copy
// file keeps its lines, since it can only be grouped once the record files
// it repeats are known.
struct ParsedRecordFile {
    std::string path;
    std::string className;
    bool isCopy = false;
    std::string pupil;
    SetDating dating;
    std::vector<NumberedLine> lines; // copy files only
    std::deque<PracticeSet> sets;    // record files only
    // A record file of more sets than are kept (RecordFileParser::kSetsKept:
    // a file appended to for years, or damaged) keeps only its newest sets;
    // the older ones are counted as they are read, by date, and let go. They
    // are in no pupil's list of sets.
    std::map<std::chrono::sys_days, PupilTally> spilled;
    SpilledStarts spilledStarts;
    int spilledSets = 0;
    // A copy file of more lines than are kept keeps its newest lines
    // (RecordFileParser::kCopyLinesKept); these are the older ones.
    int copyLinesDropped = 0;
    std::vector<UnreadableLine> unreadable; // the first few
    int unreadableCount = 0;
    int linesOutsideSets = 0;
    bool readFailed = false; // reading stopped on an error: what was read is not the whole file
};

} // namespace mirutana::figures
