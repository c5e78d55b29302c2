#pragma once

#include "bands/BandState.h"
#include "platform/Clock.h"
#include "platform/MainScreen.h"
#include "records/RecordFiles.h"

namespace mirutana {

// A band going back to its level menu: by its "メニュー" button during a set,
// at the end of every set (under the result banner), and the banners' own
// "メニュー" buttons that take the banner away.
class MenuReturn {
public:
    MenuReturn(BandState &state, MainScreen &screen, const Clock &clock, RecordFiles &records)
        : state_(state), screen_(screen), clock_(clock), records_(records) {}

    // Logs the return and shows the level menu. When the line cannot be
    // written nothing is shown and the band keeps its view; the pupil can
    // press the menu button again.
    void ReturnToMenu(int band);

    // "メニュー" of the "おわり" banner.
    void LeaveEndBanner(int band);
    // "メニュー" of the "全問正解" banner.
    void LeavePerfectBanner(int band);

private:
    BandState &state_;
    MainScreen &screen_;
    const Clock &clock_;
    RecordFiles &records_;
};

} // namespace mirutana
