#pragma once

#include "figures/NumberedLine.h"
#include "figures/RecordSetIndex.h"
#include "figures/SetDating.h"

#include <string>
#include <vector>

namespace mirutana::figures {

// Takes out of a copy file the lines that the record files of its class
// already hold. A copy file repeats the lines of its pupil's record files
// (of the latest sign-in under that name, and of a second band signed in
// under the same name, mixed in the order they were written); what is left
// are the sets whose record files are not in the folder. A set matches only
// the same work: same class, pupil, day, level, start and lines.
class CopyFileFilter {
public:
    static std::vector<NumberedLine> remaining(const std::string &className, const std::string &pupil,
                                               const SetDating &dating, const std::vector<NumberedLine> &lines,
                                               const RecordSetIndex &records);
};

} // namespace mirutana::figures
