#pragma once

#include "bands/BandState.h"
#include "platform/MainScreen.h"

namespace mirutana {

// "前解答": puts the band's last judged answer back into its answer box, so
// that a pupil can see and mend the answer a wrong check took away.
class PreviousAnswer {
public:
    PreviousAnswer(const BandState &state, MainScreen &screen) : state_(state), screen_(screen) {}

    void restore(int index);

private:
    const BandState &state_;
    MainScreen &screen_;
};

} // namespace mirutana
