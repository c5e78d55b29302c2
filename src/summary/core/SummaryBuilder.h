#pragma once

#include "summary/core/ParsedRecordFile.h"
#include "summary/core/Summary.h"

#include <vector>

namespace mirutana::summary {

// Puts the files of a folder together: the record files' sets, what the
// copy files add beyond them, every set counted once, and the figures.
class SummaryBuilder {
public:
    // Unreadable lines kept to show for the whole folder; all are counted.
    static constexpr std::size_t kUnreadableShown = 200;

    static Summary build(const std::vector<const ParsedRecordFile *> &files);
};

} // namespace mirutana::summary
