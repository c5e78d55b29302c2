#pragma once

#include "figures/NumberedLine.h"
#include "figures/PracticeSet.h"
#include "figures/SetDating.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace mirutana::figures {

// Groups the lines of one file into sets. Usually one set is open at a time,
// but two bands signed in under one name write into one copy file (and, in
// the same minute, into one record file), so their sets run side by side.
// Their lines then go to the sets whose times they continue (SetChain). Where
// a line continues more than one set, each reading is followed until the
// lines that come after rule all but one out: the reading kept is the one
// that keeps every set whole (no line against its set's times), then the one
// whose returns come where the drill writes them, then the tightest times;
// of readings alike in all that, a return goes to the set whose right answer
// came just before it, a line to the set started last.
// A line that continues no set goes to the set it fits best (a second
// attempt at a problem still open, a problem of the set's level, the set's
// running time).
class SetAssembler {
public:
    // Bands signed in under one name write at most a few sets side by side;
    // more open sets are level starts of a damaged file, whose oldest is
    // closed as cut short, so that each answer is weighed against a few.
    static constexpr std::size_t kOpenSetsMax = 8;
    // A set of ten problems has at most thirty answers, a few more after ×.
    static constexpr std::size_t kAnswersMax = 1000;
    // Readings followed at once, and the lines after which the best of them
    // is taken even if others still fit (a damaged file's, not a lesson's).
    static constexpr std::size_t kReadingsMax = 8;
    static constexpr int kUndecidedLinesMax = 500;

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
    // The open set whose right answer was the previous line, or:
    static constexpr int kNone = -1;
    static constexpr int kOutside = -2; // a right answer outside every open set

    // One way of reading the lines: its open sets, and the sets it closed
    // since the readings parted.
    struct Reading {
        std::vector<PracticeSet> open; // oldest first
        std::vector<PracticeSet> closed;
        int lastEstimate = -1; // the time of day the previous line was probably written
        int lastRightAnswerSet = kNone;
        bool sideBySide = false; // sets ran side by side since none was open
        int outside = 0;
        int breaks = 0; // lines against their set's times
        int cost = 0;   // seconds beyond the earliest the times allow, and returns by the menu button
    };
    struct Choice {
        int set = kOutside; // index into the open sets, or kOutside
        int cost = 0;
        bool breaks = false;
    };
    // At most one for each open set, kept in place: every line makes them.
    class Choices {
    public:
        Choices() = default;
        Choices(const Choice &only) { add(only); }
        void add(const Choice &choice) { items_[size_++] = choice; }
        bool empty() const { return size_ == 0; }
        std::size_t size() const { return size_; }
        const Choice &front() const { return items_[0]; }
        const Choice *begin() const { return items_.data(); }
        const Choice *end() const { return items_.data() + size_; }

    private:
        std::array<Choice, kOpenSetsMax> items_{};
        std::size_t size_ = 0;
    };

    void start(Reading &reading, const NumberedLine &numbered);
    Choices answerChoices(const Reading &reading, const AnswerAttempt &line) const;
    void answer(Reading &reading, const AnswerAttempt &line, const Choice &choice);
    Choices returnChoices(const Reading &reading, const NumberedLine &numbered) const;
    void menuReturn(Reading &reading, const NumberedLine &numbered, const Choice &choice);
    void close(Reading &reading, std::size_t index, bool finished);
    void spillOldest();
    // Follows every reading by the line's choices, and keeps the best few.
    template <typename Choose, typename Take> void branch(Choose choose, Take take);
    void settle();
    void commit(Reading &reading);

    std::string pupil_;
    std::string className_;
    std::string path_;
    bool fromCopy_;
    SetDating dating_;
    std::vector<Reading> readings_; // the best first; one unless the lines allow several
    int undecided_ = 0;             // lines since the readings parted
    std::deque<PracticeSet> done_;  // no copying of a year of sets as it grows
    std::size_t kept_ = 0;          // 0: all
    std::function<void(PracticeSet &&)> spill_;
    int outside_ = 0;
};

} // namespace mirutana::figures
