#pragma once

#include "drill/Band.h"
#include "drill/BandNumber.h"
#include "drill/DrillView.h"
#include "drill/RecordFiles.h"

#include <string>

namespace mirutana {

// A pupil takes a band: the record files are started with the name, the
// sign-in panel goes away for good and the set size is taken from the
// options. When the files cannot be written the floppy message shows and
// the panel stays, so the pupil can press "スタート" again.
class SignIn {
public:
    SignIn(DrillView &view, RecordFiles &records) : view_(view), records_(records) {}

    void run(Band &band, BandNumber number, const std::string &recordDrive, const std::string &copyFolder);

private:
    DrillView &view_;
    RecordFiles &records_;
};

} // namespace mirutana
