#include "bands/LevelStart.h"

#include "bands/FloppyMessage.h"
#include "records/RecordLines.h"

#include <exception>

namespace mirutana {

void LevelStart::StartLevel(int index, int level) {
    const int band = index + 1;
    state_.CurrentBand = static_cast<std::int16_t>(band);

    Canvas &canvas = screen_.canvas();
    canvas.setPenColor(colors::kWhite);
    canvas.setFillColor(colors::kWhite);
    canvas.setFillStyle(Canvas::FillStyle::Transparent);

    state_.BandLevel.at(band) = static_cast<std::int16_t>(level);
    // From level 2 on, the time spent writing the start line belongs to the
    // set; level 1 starts its clock only when the first problem is shown.
    if (level != 1) state_.BandStartTime.at(band) = timer_.wholeSecondsNow();

    try {
        if (!records_.AppendRecordLine(band, RecordLines::LevelStartLine(level, clock_.now().timeOfDay()))) {
            FloppyMessage::show(screen_);
            return;
        }
        for (int k = 1; k <= BandState::kClearedEntries; ++k) state_.mark(band, k) = 0;
        if (level == 1) state_.BandStartTime.at(band) = timer_.wholeSecondsNow();
        display_.ShowNextProblem();
        screen_.setWorkControlsVisible(band, true);
        screen_.setPanelVisible(band, MainScreen::Panel::LevelMenu, false);
    } catch (const std::exception &) {
        FloppyMessage::show(screen_);
    }
}

} // namespace mirutana
