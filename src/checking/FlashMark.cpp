/*
 * Flashes a band's mark: refreshes the canvas, beeps, waits for two changes of the clock text,
 * then paints the mark's square white.
 */
#include "checking/FlashMark.h"

#include "bands/BandState.h"

#include <string>

namespace mirutana {

void FlashMark::run(int band) {
    Canvas &canvas = screen_.canvas();
    canvas.refresh();
    screen_.beep();
    pause();
    const int top = BandState::bandOffset(band) + kMarkTop;
    // Covers a 26 by 26 square from (110, top), matching where the mark was drawn.
    canvas.fillRect(kMarkLeft, top, kMarkLeft + kSquareSize, top + kSquareSize, colors::kWhite);
}

void FlashMark::pause() {
    for (int change = 0; change < 2; ++change) {
        // Busy-waits, handing the screen a step each turn, until the hh:mm:ss text differs.
        const std::string before = clock_.now().timeOfDay();
        while (clock_.now().timeOfDay() == before) screen_.pauseStep();
    }
}

} // namespace mirutana
