#include "bands/MenuReturn.h"

#include "records/RecordLines.h"

#include <exception>
#include <string>

namespace mirutana {

void MenuReturn::ReturnToMenu(int band) {
    try {
        const std::string time = clock_.now().timeOfDay();
        if (!records_.AppendRecordLine(band, RecordLines::MenuReturnLine(time))) return;
        screen_.setPanelVisible(band, MainScreen::Panel::LevelMenu, true);
        // The next set counts its own wrong answers.
        state_.BandWrongCount.at(band) = 0;
    } catch (const std::exception &) {
        // Silent: the pupil sees the view unchanged and may press again.
    }
}

void MenuReturn::LeaveEndBanner(int band) {
    screen_.setPanelVisible(band, MainScreen::Panel::EndBanner, false);
    state_.BandWrongCount.at(band) = 0;
}

void MenuReturn::LeavePerfectBanner(int band) {
    screen_.setPanelVisible(band, MainScreen::Panel::PerfectBanner, false);
}

} // namespace mirutana
