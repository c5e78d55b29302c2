#pragma once

#include "figures/SetDetail.h"
#include "rules/ByteSource.h"

#include <map>
#include <set>

namespace mirutana::figures {

// Reads the answers of some sets of a file as they were typed: the sets are
// named by the line of their level start, and each takes the answer lines
// after it up to its return to the menu or the next level start. Only the
// sets asked for are kept, so a long file costs no more memory than they.
class SetDetailReader {
public:
    static std::map<int, SetDetail> read(rules::ByteSource &bytes, const std::set<int> &levelStartLines);
};

} // namespace mirutana::figures
