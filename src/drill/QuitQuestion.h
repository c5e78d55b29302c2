#pragma once

#include "drill/DrillView.h"

#include <string_view>

namespace mirutana::drill {

// The question of "終わる". Up to three pupils share the window, so it is
// addressed to everyone. Asking it changes nothing: no band is finished and
// no record line is written, whatever the answer.
class QuitQuestion {
public:
    // The line break is a lone CR; the message box shows it as a line break.
    static constexpr std::string_view kText = "「ミルタナ」を終わります。\rみなさん　おわりましたか？";

    explicit QuitQuestion(DrillView &view) : view_(view) {}

    // Asks with Yes and No; true when the program is to end.
    bool ask();

private:
    DrillView &view_;
};

} // namespace mirutana::drill
