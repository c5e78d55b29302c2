#pragma once

#include <string>

namespace mirutana::drill {

// Where a pupil's lines go: the record file, and the copy file when there
// is a copy folder (empty without one).
struct RecordPaths {
    std::string record;
    std::string copy;
};

} // namespace mirutana::drill
