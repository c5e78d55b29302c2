#include "summary/core/SetMerger.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_map>

namespace mirutana::summary {
namespace {

// The same work: the same class, pupil, day, level and start.
std::string keyOf(const PracticeSet &set) {
    return set.className + '\0' + set.pupil + '\0' + std::to_string(set.date.time_since_epoch().count()) + '\0' +
           std::to_string(set.level) + '\0' + std::to_string(set.startSeconds);
}

// Longest first, finished before cut short, record files before copies, then
// by place, so that the set kept does not depend on the order of reading.
bool keptFirst(const PracticeSet *a, const PracticeSet *b) {
    if (a->answers.size() != b->answers.size()) return a->answers.size() > b->answers.size();
    if (a->ended != b->ended) return a->ended;
    if (a->fromCopy != b->fromCopy) return !a->fromCopy;
    if (a->sourcePath != b->sourcePath) return a->sourcePath < b->sourcePath;
    return a->lineNumber < b->lineNumber;
}

// True when `shorter` is `longer` or its beginning.
bool begins(const PracticeSet &shorter, const PracticeSet &longer) {
    if (shorter.answers.size() > longer.answers.size()) return false;
    // A set that was ended cannot go on in another file.
    if (shorter.ended && shorter.answers.size() < longer.answers.size()) return false;
    return std::equal(shorter.answers.begin(), shorter.answers.end(), longer.answers.begin(),
                      [](const AnswerAttempt &a, const AnswerAttempt &b) { return a.text == b.text; });
}

} // namespace

std::vector<const PracticeSet *> SetMerger::merge(std::vector<const PracticeSet *> sets, int &duplicates) {
    duplicates = 0;
    std::sort(sets.begin(), sets.end(), keptFirst);
    std::unordered_map<std::string, std::vector<const PracticeSet *>> kept;
    std::vector<const PracticeSet *> result;
    result.reserve(sets.size());
    for (const PracticeSet *set : sets) {
        auto &same = kept[keyOf(*set)];
        if (std::any_of(same.begin(), same.end(), [&](const PracticeSet *k) { return begins(*set, *k); })) {
            ++duplicates;
            continue;
        }
        same.push_back(set);
        result.push_back(set);
    }
    std::sort(result.begin(), result.end(), [](const PracticeSet *a, const PracticeSet *b) {
        return std::tie(a->className, a->pupil, a->date, a->startSeconds, a->sourcePath, a->lineNumber) <
               std::tie(b->className, b->pupil, b->date, b->startSeconds, b->sourcePath, b->lineNumber);
    });
    return result;
}

} // namespace mirutana::summary
