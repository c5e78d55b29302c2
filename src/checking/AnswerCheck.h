#pragma once

#include "bands/BandState.h"
#include "bands/BandTimer.h"
#include "checking/FlashMark.h"
#include "checking/SetResult.h"
#include "platform/MainScreen.h"
#include "problems/BandDisplay.h"
#include "records/RecordFiles.h"

#include <string>

namespace mirutana {

// "ﾁｪｯｸ": judges the band's answer box against the stored answer of its
// current problem, logs the attempt, flashes a red ○ or × with a beep, and
// then lets the pupil try again, shows the next problem or ends the set.
// Three attempts per problem: right at the first scores ○, right at the
// second or third △, a third wrong answer × and the next problem.
//
// File failures are never reported to the pupil: the check runs again from
// the opening of the record file, at most ten passes in all. A pass that
// follows a failed one goes on where that one stopped, so that a retry
// never writes the answer line twice and never counts the attempt twice.
// When the tenth pass fails the check ends silently and the problem stays
// open. An attempt whose line reached the record file counts (its number,
// its outcome, the wrong count) and the next press is a new attempt; one
// that left no line leaves no trace, and the next press takes it again.
class AnswerCheck {
public:
    AnswerCheck(BandState &state, MainScreen &screen, BandTimer &timer, BandDisplay &display, RecordFiles &records,
                FlashMark &flash, SetResult &result)
        : state_(state), screen_(screen), timer_(timer), display_(display), records_(records), flash_(flash),
          result_(result) {}

    // The check of band index + 1; sets CurrentBand first.
    void check(int index);

    static constexpr int kMaxPasses = 10;
    static constexpr const char *kEmptyAnswerMessage = "こたえをタイプしてください。";

private:
    // What one check has done so far, kept across its passes.
    struct Attempt {
        int band = 0;
        long total = 0; // T: seconds since the level start
        long taken = 0; // P: seconds since the problem was shown
        bool judged = false;
        std::string answer;
        std::string line;
        bool right = false;
        int question = 0;
        int number = 0; // 1, 2 or 3
        float attemptsBefore = 0;
        std::string previousBefore;
        bool recordLineWritten = false;
        bool copyLineWritten = false;
        bool markDrawn = false;
        bool wrongCounted = false;
        bool flashed = false;
        bool movedOn = false;
    };

    // One pass from the opening of the record file. True when the check is
    // over; false (or an exception) when the pass failed.
    bool runPass(Attempt &attempt);
    void judge(Attempt &attempt, const std::string &answer);
    void countWrong(Attempt &attempt);
    void storeOutcome(const Attempt &attempt);
    // After the last pass failed: counts the attempt in full when its line
    // is in the record file, takes it back otherwise.
    void giveUp(Attempt &attempt);

    BandState &state_;
    MainScreen &screen_;
    BandTimer &timer_;
    BandDisplay &display_;
    RecordFiles &records_;
    FlashMark &flash_;
    SetResult &result_;
};

} // namespace mirutana
