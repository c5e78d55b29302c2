#pragma once

#include "figures/ParsedRecordFile.h"
#include "figures/Summary.h"
#include "figures/SummaryBuilder.h"
#include "figures/SummaryOptions.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace mirutana::figures {

// Sums up a followed folder again after a few files changed: only the
// pupils whose files changed are counted again, the others' figures are
// kept. The same as SummaryBuilder::build, in a small part of its time.
class IncrementalSummaryBuilder {
public:
    Summary build(const std::vector<std::shared_ptr<const ParsedRecordFile>> &files, const SummaryOptions &options);

    // Pupil names counted again by the last build, for the tests.
    int rebuiltLast() const { return rebuilt_; }

private:
    struct Group {
        std::vector<const ParsedRecordFile *> files; // a file changed is a new one, at a new address
        SummaryBuilder::Part part;
    };

    std::unordered_map<std::string, Group> groups_;
    // The files of the groups kept, held so that no new file takes the
    // address of one gone.
    std::vector<std::shared_ptr<const ParsedRecordFile>> held_;
    SummaryPeriod period_;
    int rebuilt_ = 0;
};

} // namespace mirutana::figures
