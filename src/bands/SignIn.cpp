#include "bands/SignIn.h"

#include "bands/FloppyMessage.h"

#include <exception>
#include <string>

namespace mirutana {

void SignIn::run(int index) {
    const int band = index + 1;
    const std::string name = screen_.nameText(band);
    if (name.empty()) return; // a name of blanks is still a name

    try {
        if (!records_.CreateRecordFiles(band, name)) {
            FloppyMessage::show(screen_);
            return;
        }
        screen_.setPanelVisible(band, MainScreen::Panel::SignIn, false);
        // No option selected keeps the count the band had.
        const int size = screen_.selectedSetSize(band);
        if (size != 0) state_.BandQuestionCount.at(band) = static_cast<std::int16_t>(size);
    } catch (const std::exception &) {
        FloppyMessage::show(screen_);
    }
}

} // namespace mirutana
