#pragma once

#include "figures/PracticeSet.h"

#include <vector>

namespace mirutana::figures {

// Counts every set once. The same set turns up in more than one file: in a
// record file and its copy file, or when a stick was copied into the folder
// twice, once during the lesson (a shorter, unfinished set) and once after.
// Sets are the same work when class, pupil, day, level and start time agree
// and the answer lines of one begin the other (a copy may lag behind or be
// cut short, never hold other work); the longest is kept, a record file's
// before a copy file's.
class SetMerger {
public:
    // The sets kept, in the order of pupil, date and start; `duplicates`
    // counts the others.
    static std::vector<const PracticeSet *> merge(std::vector<const PracticeSet *> sets, int &duplicates);
    // Whether the answer lines of one set begin the other's.
    static bool oneBeginsTheOther(const PracticeSet &a, const PracticeSet &b);
};

} // namespace mirutana::figures
