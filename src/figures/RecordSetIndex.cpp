/*
 * Indexes practice sets by pointer under three string keys: class, pupil, date, level and start
 * second; the same without the date; and class with pupil. add() files each set under all three,
 * so the sets must outlive the index. Lookups that find nothing return the shared empty vector
 * none_ by reference, or an empty vector by value.
 */
#include "figures/RecordSetIndex.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace mirutana::figures {
namespace {

// Each number ends with a NUL, as each name does, so fields cannot run together: pupil "1" with
// date 23 is never read as pupil "12" with date 3.
void appendNumber(std::string &key, long long n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    key.append(digits, end);
    key += '\0';
}

// Made in one string, with no number's text on its own: two keys a set, and
// a school's year holds a hundred thousand sets.
std::string startKey(const std::string &className, const std::string &pupil, std::chrono::sys_days date, int level,
                     int seconds) {
    std::string key;
    key.reserve(className.size() + pupil.size() + 32);
    key.append(className) += '\0';
    key.append(pupil) += '\0';
    appendNumber(key, date.time_since_epoch().count());
    appendNumber(key, level);
    appendNumber(key, seconds);
    return key;
}

} // namespace

std::string RecordSetIndex::pupilKey(const std::string &className, const std::string &pupil) {
    return className + '\0' + pupil;
}

void RecordSetIndex::add(const PracticeSet &set) {
    byStart_[startKey(set.className, set.pupil, set.date, set.level, set.startSeconds)].push_back(&set);
    // The empty date gives an epoch count of zero, so sets of every date share one key here.
    byTimeOfDay_[startKey(set.className, set.pupil, {}, set.level, set.startSeconds)].push_back(&set);
    auto &ofPupil = byPupil_[pupilKey(set.className, set.pupil)];
    // An empty list means this is the pair's first set, so each class is noted once per pupil
    // name.
    if (ofPupil.empty()) classesByName_[set.pupil].push_back(set.className);
    ofPupil.push_back(&set);
}

const std::vector<const PracticeSet *> &RecordSetIndex::startedAt(const std::string &className,
                                                                  const std::string &pupil, std::chrono::sys_days date,
                                                                  int level, int seconds) const {
    const auto it = byStart_.find(startKey(className, pupil, date, level, seconds));
    return it == byStart_.end() ? none_ : it->second;
}

std::vector<const PracticeSet *> RecordSetIndex::startedAtAbout(const std::string &className, const std::string &pupil,
                                                                std::chrono::sys_days date, int level,
                                                                int seconds) const {
    const auto &exact = startedAt(className, pupil, date, level, seconds);
    if (!exact.empty()) return exact;
    const auto it = byTimeOfDay_.find(startKey(className, pupil, {}, level, seconds));
    if (it == byTimeOfDay_.end()) return {};
    // Example: sets on the 3rd and the 7th, asked for the 9th with no exact match, keep only the
    // 7th's sets. A set on the 9th would already have matched exactly. With no earlier date,
    // latest stays empty and nothing is returned.
    std::optional<std::chrono::sys_days> latest;
    for (const PracticeSet *set : it->second)
        if (set->date < date && (!latest || *latest < set->date)) latest = set->date;
    std::vector<const PracticeSet *> sets;
    for (const PracticeSet *set : it->second)
        if (latest && set->date == *latest) sets.push_back(set);
    return sets;
}

const std::vector<const PracticeSet *> &RecordSetIndex::ofPupil(const std::string &className,
                                                                const std::string &pupil) const {
    const auto it = byPupil_.find(pupilKey(className, pupil));
    return it == byPupil_.end() ? none_ : it->second;
}

std::vector<std::string> RecordSetIndex::classesOf(const std::string &pupil) const {
    const auto it = classesByName_.find(pupil);
    if (it == classesByName_.end()) return {};
    std::vector<std::string> classes = it->second;
    // Sorted, so the order does not follow the order sets were added in.
    std::sort(classes.begin(), classes.end());
    return classes;
}

} // namespace mirutana::figures
