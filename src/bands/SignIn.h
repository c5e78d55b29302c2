#pragma once

#include "bands/BandState.h"
#include "platform/MainScreen.h"
#include "records/RecordFiles.h"

namespace mirutana {

// A pupil takes a band: the record files are started with the name, the
// sign-in panel goes away for good and the set size is taken from the
// options. When the files cannot be written the floppy message shows and
// the panel stays, so the pupil can press "スタート" again.
class SignIn {
public:
    SignIn(BandState &state, MainScreen &screen, RecordFiles &records)
        : state_(state), screen_(screen), records_(records) {}

    // "スタート" of band index + 1. Leaves CurrentBand alone.
    void run(int index);

private:
    BandState &state_;
    MainScreen &screen_;
    RecordFiles &records_;
};

} // namespace mirutana
