#pragma once

#include "drill/Band.h"
#include "drill/BandNumber.h"
#include "drill/Clock.h"
#include "drill/DrillView.h"
#include "drill/NextProblem.h"
#include "drill/RecordFiles.h"

namespace mirutana {

// A level button: logs the start of the set, empties the band's problems,
// starts the set's clock, shows the first problem with the work controls
// and hides the level menu. When the start line cannot be written the
// floppy message shows and the menu stays.
class LevelStart {
public:
    LevelStart(DrillView &view, const Clock &clock, RecordFiles &records, NextProblem &nextProblem)
        : view_(view), clock_(clock), records_(records), nextProblem_(nextProblem) {}

    // Level 1..10.
    void run(Band &band, BandNumber number, int level);

private:
    DrillView &view_;
    const Clock &clock_;
    RecordFiles &records_;
    NextProblem &nextProblem_;
};

} // namespace mirutana
