#pragma once

#include "drill/AnswerJudgement.h"
#include "drill/Band.h"
#include "drill/BandNumber.h"
#include "drill/Clock.h"
#include "drill/DrillView.h"
#include "drill/RecordFiles.h"

namespace mirutana::drill {

// "ﾁｪｯｸ" up to the mark: judges the band's answer box against its current
// problem (AnswerJudgement) and writes the judgement's line to the record
// file, then to the copy file. The band counts the attempt once its line is
// in the record file; the mark, its wait and what follows are the drill's.
//
// File failures are never reported to the pupil: the check runs again from
// the opening of the record file, at most ten passes in all. A pass that
// follows a failed one goes on where that one stopped, so a retry never
// writes the line twice. An attempt whose line reached the record file
// counts (its number, its verdict, the wrong count, the previous answer)
// even when the copy could not be written; one that left no line leaves no
// trace, and the next press takes it again.
class AnswerRecording {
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

    AnswerRecording(DrillView &view, const Clock &clock, RecordFiles &records)
        : view_(view), clock_(clock), records_(records) {}

    Outcome run(Band &band, BandNumber number);

private:
    DrillView &view_;
    const Clock &clock_;
    RecordFiles &records_;
};

} // namespace mirutana::drill
