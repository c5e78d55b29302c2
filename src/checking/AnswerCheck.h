#pragma once

#include "bands/Band.h"
#include "bands/BandNumber.h"
#include "checking/AnswerJudgement.h"
#include "platform/Clock.h"
#include "platform/DrillView.h"
#include "records/RecordFiles.h"

namespace mirutana {

// "ﾁｪｯｸ" up to the mark: judges the band's answer box against its current
// problem and writes the judgement's line to the record file, then to the
// copy file. The mark, its wait and what follows are the drill's.
//
// File failures are never reported to the pupil: the check runs again from
// the opening of the record file, at most ten passes in all. A pass that
// follows a failed one goes on where that one stopped, so a retry never
// writes the line twice. An attempt whose line reached the record file
// counts (its number, its verdict, the wrong count, the previous answer)
// even when the copy could not be written; one that left no line leaves no
// trace, and the next press takes it again.
class AnswerCheck {
public:
    static constexpr int kMaxPasses = 10;
    static constexpr const char *kEmptyAnswerMessage = "こたえをタイプしてください。";

    enum class Written {
        Nothing,      // no attempt: an empty box, or no pass reached the record file
        RecordOnly,   // counted, but the copy was not written: no mark
        RecordAndCopy // counted and written: the mark follows
    };
    struct Outcome {
        Written written = Written::Nothing;
        AnswerJudgement judgement;
    };

    // What follows the mark.
    enum class Next { TryAgain, NextProblem, EndOfSet };

    AnswerCheck(DrillView &view, const Clock &clock, RecordFiles &records)
        : view_(view), clock_(clock), records_(records) {}

    Outcome run(Band &band, BandNumber number);

    // Settles the problem after the mark: ○ or △ on a right answer, × on a
    // third wrong one; and says what comes next. A set ends at a right
    // answer to its last problem or beyond (a third wrong answer to the last
    // problem brings one more), or when a prolonged set reaches the last
    // problem there can be.
    static Next settle(Band &band, const AnswerJudgement &judgement);

private:
    static void count(Band &band, const AnswerJudgement &judgement);

    DrillView &view_;
    const Clock &clock_;
    RecordFiles &records_;
};

} // namespace mirutana
