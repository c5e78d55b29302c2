#pragma once

#include "figures/NumberedLine.h"
#include "figures/PracticeSet.h"
#include "figures/SetDating.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace mirutana::summary {

// Groups the lines of one file into sets. Usually one set is open at a time,
// but two bands signed in under one name write into one copy file (and, in
// the same minute, into one record file), so their sets run side by side:
// each answer then goes to the open set it fits best (a second attempt at a
// problem still open, a problem of the set's level, the set's running time).
class SetAssembler {
public:
    // Bands signed in under one name write at most a few sets side by side;
    // more open sets are level starts of a damaged file, whose oldest is
    // closed as cut short, so that each answer is weighed against a few.
    static constexpr std::size_t kOpenSetsMax = 8;
    // A set of ten problems has at most thirty answers, a few more after ×.
    static constexpr std::size_t kAnswersMax = 1000;

    SetAssembler(std::string pupil, std::string className, std::string path, bool fromCopy, SetDating dating);

    void add(const NumberedLine &numbered);
    // Keeps at most about `kept` sets ended (between `kept` and twice as
    // many): older ones are handed to `spill`, oldest first, so that a huge
    // file is grouped in bounded memory.
    void spillOver(std::size_t kept, std::function<void(PracticeSet &&)> spill);
    // Ends the file: sets still open were cut short. The sets in the order
    // of their level starts.
    std::deque<PracticeSet> finish();
    // Answer lines of no set: before any level start, or, in a copy file,
    // of a set begun before the copy was started anew.
    int linesOutsideSets() const { return outside_; }

private:
    void start(const NumberedLine &numbered);
    void answer(const NumberedLine &numbered);
    void menuReturn(const NumberedLine &numbered);
    void close(std::size_t index, bool finished);
    void spillOldest();

    std::string pupil_;
    std::string className_;
    std::string path_;
    bool fromCopy_;
    SetDating dating_;
    std::vector<PracticeSet> open_; // oldest first
    std::deque<PracticeSet> done_;  // no copying of a year of sets as it grows
    std::size_t kept_ = 0;          // 0: all
    std::function<void(PracticeSet &&)> spill_;
    int lastEstimate_ = -1; // the time of day the previous line was probably written
    // The open set whose right answer was the previous line, or:
    static constexpr int kNone = -1;
    static constexpr int kOutside = -2; // a right answer outside every open set
    int lastRightAnswerSet_ = kNone;
    int outside_ = 0;
};

} // namespace mirutana::summary
