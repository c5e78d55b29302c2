#pragma once

#include "platform/MainScreen.h"

namespace mirutana {

// The bands' keypads and the small clicks around them. The keys only append
// to their band's answer box or empty it; they never look at CurrentBand.
class Keypad {
public:
    explicit Keypad(MainScreen &screen) : screen_(screen) {}

    // Digit members 0..29: band 1 runs 0..9 left to right, bands 2 and 3 run
    // backwards (19..10, 29..20) so that every keypad reads 0 to 9. Any other
    // member is ignored.
    void digit(int member);
    void point(int index);
    void clear(int index);
    // A click on the answer box colours it as a new problem does.
    void answerBoxClicked(int index);
    // A click anywhere on the sign-in panel lets the pupil type the name.
    void signInPanelClicked(int index);

private:
    void append(int band, const char *text);

    MainScreen &screen_;
};

} // namespace mirutana
