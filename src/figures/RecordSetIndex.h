#pragma once

#include "figures/PracticeSet.h"

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

namespace mirutana::figures {

// The sets of the record files, found by class, pupil and level start, so
// that a copy file's lines can be matched with the record files they repeat.
class RecordSetIndex {
public:
    void add(const PracticeSet &set);
    const std::vector<const PracticeSet *> &startedAt(const std::string &className, const std::string &pupil,
                                                      std::chrono::sys_days date, int level, int seconds) const;
    // The same, for a copy file whose date is only its last change (a copy
    // copied again later is dated later): the sets of that date, or else of
    // the latest date before it, since a copy holds the latest sign-in.
    std::vector<const PracticeSet *> startedAtAbout(const std::string &className, const std::string &pupil,
                                                    std::chrono::sys_days date, int level, int seconds) const;
    const std::vector<const PracticeSet *> &ofPupil(const std::string &className, const std::string &pupil) const;
    // The classes whose record files hold sets of a pupil of this name.
    std::vector<std::string> classesOf(const std::string &pupil) const;

private:
    static std::string pupilKey(const std::string &className, const std::string &pupil);

    std::unordered_map<std::string, std::vector<const PracticeSet *>> byStart_;
    std::unordered_map<std::string, std::vector<const PracticeSet *>> byTimeOfDay_; // any date
    std::unordered_map<std::string, std::vector<const PracticeSet *>> byPupil_;
    std::unordered_map<std::string, std::vector<std::string>> classesByName_;
    std::vector<const PracticeSet *> none_;
};

} // namespace mirutana::figures
