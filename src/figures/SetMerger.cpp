#include "figures/SetMerger.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_map>

namespace mirutana::figures {
namespace {

// The same work: the same class, pupil, day, level and start.
bool sameStart(const PracticeSet &a, const PracticeSet &b) {
    return a.level == b.level && a.startSeconds == b.startSeconds && a.date == b.date && a.pupil == b.pupil &&
           a.className == b.className;
}

std::size_t hashOf(const PracticeSet &set) {
    std::size_t h = std::hash<std::string>{}(set.className);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(set.pupil));
    mix(static_cast<std::size_t>(set.date.time_since_epoch().count()));
    mix(static_cast<std::size_t>(set.level));
    mix(static_cast<std::size_t>(set.startSeconds));
    return h;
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

bool SetMerger::oneBeginsTheOther(const PracticeSet &a, const PracticeSet &b) { return begins(a, b) || begins(b, a); }

std::vector<const PracticeSet *> SetMerger::merge(std::vector<const PracticeSet *> sets, int &duplicates) {
    duplicates = 0;
    std::sort(sets.begin(), sets.end(), keptFirst);
    // By a hash of the start: no key text per set, which a year of sets would fill memory with.
    std::unordered_map<std::size_t, std::vector<const PracticeSet *>> kept;
    kept.reserve(sets.size());
    std::vector<const PracticeSet *> result;
    result.reserve(sets.size());
    for (const PracticeSet *set : sets) {
        auto &same = kept[hashOf(*set)];
        if (std::any_of(same.begin(), same.end(),
                        [&](const PracticeSet *k) { return sameStart(*set, *k) && begins(*set, *k); })) {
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

} // namespace mirutana::figures
