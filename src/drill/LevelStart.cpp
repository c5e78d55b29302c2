#include "drill/LevelStart.h"

#include "drill/FloppyMessage.h"
#include "drill/SetClock.h"
#include "rules/RecordLines.h"

#include <exception>

namespace mirutana {

void LevelStart::run(Band &band, BandNumber number, int level) {
    band.level = level;
    // From level 2 on, the time spent writing the start line belongs to the
    // set; level 1 starts its clock only when the first problem is shown.
    if (level != 1) band.startTime = SetClock::wholeSeconds(clock_.now());

    try {
        if (!records_.append(band, RecordLines::LevelStartLine(level, clock_.now().timeOfDay()))) {
            FloppyMessage::show(view_);
            return;
        }
        band.problems.clear();
        if (level == 1) band.startTime = SetClock::wholeSeconds(clock_.now());
        nextProblem_.show(band, number);
        view_.showWorkControls(number, true);
        view_.showPanel(number, DrillView::Panel::LevelMenu, false);
    } catch (const std::exception &) {
        FloppyMessage::show(view_);
    }
}

} // namespace mirutana
