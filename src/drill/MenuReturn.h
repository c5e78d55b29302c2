#pragma once

#include "drill/Band.h"
#include "drill/BandNumber.h"
#include "drill/Clock.h"
#include "drill/DrillView.h"
#include "drill/RecordFiles.h"

namespace mirutana {

// A band going back to its level menu: by its "メニュー" button during a set,
// at the end of every set (under the result banner), and the banners' own
// "メニュー" buttons that take the banner away.
class MenuReturn {
public:
    MenuReturn(DrillView &view, const Clock &clock, RecordFiles &records)
        : view_(view), clock_(clock), records_(records) {}

    // Logs the return and shows the level menu; true when the band is back
    // at its menu. When the line cannot be written nothing is shown and the
    // band keeps its view; the pupil can press the menu button again.
    bool backToMenu(Band &band, BandNumber number);

    // "メニュー" of the "おわり" banner.
    void closeEndBanner(Band &band, BandNumber number);
    // "メニュー" of the "全問正解" banner.
    void closePerfectBanner(BandNumber number);

private:
    DrillView &view_;
    const Clock &clock_;
    RecordFiles &records_;
};

} // namespace mirutana
