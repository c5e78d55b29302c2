#pragma once

#include "drill/Band.h"
#include "drill/BandNumber.h"
#include "drill/DrillView.h"
#include "drill/MenuReturn.h"

#include <string>

namespace mirutana {

// The end of a band's set: the "全問正解" banner when no problem had a wrong
// answer, otherwise the "おわり" banner with its count of ○ and ×; then the
// band returns to its level menu beneath the banner.
class SetResult {
public:
    SetResult(DrillView &view, MenuReturn &menu) : view_(view), menu_(menu) {}

    void show(Band &band, BandNumber number);

    // "出題数(8) ○○○○○○××": the counts only, all ○ before all ×.
    static std::string caption(int questions, int wrong);

private:
    DrillView &view_;
    MenuReturn &menu_;
};

} // namespace mirutana
