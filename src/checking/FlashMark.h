#pragma once

#include "platform/Clock.h"
#include "platform/MainScreen.h"

namespace mirutana {

// Shows the red mark just drawn beside a band's problem for a moment, with a
// beep, then paints it over in white. The whole program waits meanwhile: no
// band's input is handled until the mark is gone.
class FlashMark {
public:
    FlashMark(MainScreen &screen, const Clock &clock) : screen_(screen), clock_(clock) {}

    void run(int band);

    // The mark's place on the canvas, 40 pixels left of the problem.
    static constexpr int kMarkLeft = 110;
    static constexpr int kMarkTop = 160; // plus the band's offset
    static constexpr int kSquareSize = 26;

private:
    // Until the clock's hh:mm:ss has changed twice: just over one second to
    // two, however fast the machine is.
    void pause();

    MainScreen &screen_;
    const Clock &clock_;
};

} // namespace mirutana
