/*
 * Keeps pointers to sets in two hash maps, one keyed by pupil, level and start second and one by
 * pupil, so the sets must outlive the index. A lookup that finds nothing returns a reference to
 * the empty `none_`.
 */
#include "summary/core/RecordSetIndex.h"

namespace mirutana::summary {

std::string RecordSetIndex::startKey(const std::string &pupil, int level, int seconds) {
    // The NUL separators keep keys apart, so pupil "A1" at level 2 and pupil "A" at level 12 get
    // different keys.
    return pupil + '\0' + std::to_string(level) + '\0' + std::to_string(seconds);
}

void RecordSetIndex::add(const PracticeSet &set) {
    byStart_[startKey(set.pupil, set.level, set.startSeconds)].push_back(&set);
    byPupil_[set.pupil].push_back(&set);
}

const std::vector<const PracticeSet *> &RecordSetIndex::startedAt(const std::string &pupil, int level,
                                                                  int seconds) const {
    const auto it = byStart_.find(startKey(pupil, level, seconds));
    return it == byStart_.end() ? none_ : it->second;
}

const std::vector<const PracticeSet *> &RecordSetIndex::ofPupil(const std::string &pupil) const {
    const auto it = byPupil_.find(pupil);
    return it == byPupil_.end() ? none_ : it->second;
}

} // namespace mirutana::summary
