#pragma once

#include "bands/BandState.h"
#include "bands/MenuReturn.h"
#include "platform/MainScreen.h"

#include <string>

namespace mirutana {

// The end of a set in band CurrentBand: the "全問正解" banner when no problem
// had a wrong answer, otherwise the "おわり" banner with its count of ○ and
// ×; then the band returns to its level menu beneath the banner.
class SetResult {
public:
    SetResult(BandState &state, MainScreen &screen, MenuReturn &menu) : state_(state), screen_(screen), menu_(menu) {}

    void ShowSetResult();

    // "出題数(8) ○○○○○○××": the counts only, all ○ before all ×.
    static std::string caption(int questions, int wrong);

private:
    BandState &state_;
    MainScreen &screen_;
    MenuReturn &menu_;
};

} // namespace mirutana
