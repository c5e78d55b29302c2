#include "drill/MenuReturn.h"

#include "rules/RecordLines.h"

#include <exception>
#include <string>

namespace mirutana {

bool MenuReturn::backToMenu(Band &band, BandNumber number) {
    try {
        const std::string time = clock_.now().timeOfDay();
        if (!records_.append(band, RecordLines::MenuReturnLine(time))) return false;
        view_.showPanel(number, DrillView::Panel::LevelMenu, true);
        // The next set counts its own wrong answers.
        band.wrongCount = 0;
        return true;
    } catch (const std::exception &) {
        // Silent: the pupil sees the view unchanged and may press again.
        return false;
    }
}

void MenuReturn::closeEndBanner(Band &band, BandNumber number) {
    view_.showPanel(number, DrillView::Panel::EndBanner, false);
    band.wrongCount = 0;
}

void MenuReturn::closePerfectBanner(BandNumber number) {
    view_.showPanel(number, DrillView::Panel::PerfectBanner, false);
}

} // namespace mirutana
