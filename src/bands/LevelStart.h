#pragma once

#include "bands/BandState.h"
#include "bands/BandTimer.h"
#include "platform/Clock.h"
#include "platform/MainScreen.h"
#include "problems/BandDisplay.h"
#include "records/RecordFiles.h"

namespace mirutana {

// A level button: logs the start of the set, empties the band's problem
// table, starts the band's clock, shows the first problem with the answer
// controls and hides the level menu. When the start line cannot be written
// the floppy message shows and the menu stays.
class LevelStart {
public:
    LevelStart(BandState &state, MainScreen &screen, const Clock &clock, BandTimer &timer, BandDisplay &display,
               RecordFiles &records)
        : state_(state), screen_(screen), clock_(clock), timer_(timer), display_(display), records_(records) {}

    // Level button of level 1..10 of band index + 1.
    void StartLevel(int index, int level);

private:
    BandState &state_;
    MainScreen &screen_;
    const Clock &clock_;
    BandTimer &timer_;
    BandDisplay &display_;
    RecordFiles &records_;
};

} // namespace mirutana
