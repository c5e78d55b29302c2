#pragma once

#include "drill/DrillView.h"

namespace mirutana::drill {

// The message of a sign-in or level start that could not write the pupil's
// record files: most often the floppy disk is not in the drive.
struct FloppyMessage {
    static constexpr const char *kText = "データ記録用フロッピーディスクをセットしてください。";

    static void show(DrillView &view) { view.showMessage(kText, DrillView::Buttons::Ok); }
};

} // namespace mirutana::drill
