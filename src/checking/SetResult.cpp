#include "checking/SetResult.h"

namespace mirutana {

void SetResult::ShowSetResult() {
    const int band = state_.CurrentBand;
    const int wrong = state_.BandWrongCount.at(band);
    const int questions = state_.problemCounter(band);
    if (wrong == 0) {
        screen_.setPanelVisible(band, MainScreen::Panel::PerfectBanner, true);
    } else {
        // The caption goes on before the banner shows, so the banner never
        // shows an older one.
        screen_.setBannerCaption(band, caption(questions, wrong));
        screen_.setPanelVisible(band, MainScreen::Panel::EndBanner, true);
    }
    menu_.ReturnToMenu(band);
}

std::string SetResult::caption(int questions, int wrong) {
    std::string text = "出題数(" + std::to_string(questions) + ") ";
    for (int i = wrong; i < questions; ++i) text += "○";
    for (int i = 0; i < wrong; ++i) text += "×";
    return text;
}

} // namespace mirutana
