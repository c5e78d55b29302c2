#include "drill/SignIn.h"

#include "drill/FloppyMessage.h"

#include <exception>

namespace mirutana {

void SignIn::run(Band &band, BandNumber number, const std::string &recordDrive, const std::string &copyFolder) {
    const std::string name = view_.pupilName(number);
    if (name.empty()) return; // a name of blanks is still a name

    try {
        if (!records_.create(band, name, recordDrive, copyFolder)) {
            FloppyMessage::show(view_);
            return;
        }
        view_.showPanel(number, DrillView::Panel::SignIn, false);
        // No option chosen keeps the size the band had.
        const int size = view_.chosenSetSize(number);
        if (size != 0) band.setSize = size;
    } catch (const std::exception &) {
        FloppyMessage::show(view_);
    }
}

} // namespace mirutana
