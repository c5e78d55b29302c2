#pragma once

#include "summary/core/PracticeSet.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace mirutana::summary {

// The sets of the record files, found by pupil and level start, so that a
// copy file's lines can be matched with the record files they repeat.
class RecordSetIndex {
public:
    void add(const PracticeSet &set);
    const std::vector<const PracticeSet *> &startedAt(const std::string &pupil, int level, int seconds) const;
    const std::vector<const PracticeSet *> &ofPupil(const std::string &pupil) const;

private:
    static std::string startKey(const std::string &pupil, int level, int seconds);

    std::unordered_map<std::string, std::vector<const PracticeSet *>> byStart_;
    std::unordered_map<std::string, std::vector<const PracticeSet *>> byPupil_;
    std::vector<const PracticeSet *> none_;
};

} // namespace mirutana::summary
