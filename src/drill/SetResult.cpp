#include "drill/SetResult.h"

namespace mirutana {

void SetResult::show(Band &band, BandNumber number) {
    if (band.wrongCount == 0) {
        view_.showPanel(number, DrillView::Panel::PerfectBanner, true);
    } else {
        // The caption goes on before the banner shows, so the banner never
        // shows an older one.
        view_.setEndBannerCaption(number, caption(band.problemNumber(), band.wrongCount));
        view_.showPanel(number, DrillView::Panel::EndBanner, true);
    }
    menu_.backToMenu(band, number);
}

std::string SetResult::caption(int questions, int wrong) {
    std::string text = "出題数(" + std::to_string(questions) + ") ";
    for (int i = wrong; i < questions; ++i) text += "○";
    for (int i = 0; i < wrong; ++i) text += "×";
    return text;
}

} // namespace mirutana
