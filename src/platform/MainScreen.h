#pragma once

#include "platform/Canvas.h"
#include "platform/Rgb.h"

#include <string>

namespace mirutana {

// What the drill needs of the main window. Bands are numbered 1 to 3.
class MainScreen {
public:
    enum class Panel { SignIn, LevelMenu, EndBanner, PerfectBanner };
    enum class Buttons { Ok, YesNo };
    enum class Reply { Ok, Yes, No };

    virtual ~MainScreen() = default;

    virtual Canvas &canvas() = 0;

    virtual void setPanelVisible(int band, Panel panel, bool visible) = 0;
    // Keypad, answer box, check button and previous-answer button.
    virtual void setWorkControlsVisible(int band, bool visible) = 0;

    // Sign-in panel.
    virtual std::string nameText(int band) const = 0;
    // 5, 8 or 10 by the selected option; 0 when none is selected.
    virtual int selectedSetSize(int band) const = 0;
    virtual void focusNameBox(int band) = 0;

    // Answer box.
    virtual std::string answerText(int band) const = 0;
    virtual void setAnswerText(int band, const std::string &utf8) = 0;
    virtual void setAnswerBackground(int band, Rgb color) = 0;
    virtual void moveAnswerBox(int band, int left, int top) = 0;

    // Caption of the end banner's label.
    virtual void setBannerCaption(int band, const std::string &utf8) = 0;

    // A modal message box titled with the program's name; line breaks kept.
    virtual Reply showMessage(const std::string &utf8, Buttons buttons) = 0;
    virtual void beep() = 0;

    // One short step of a pause: lets the window paint, handles no input,
    // and sleeps briefly so that the processor is not kept busy.
    virtual void pauseStep() = 0;
};

} // namespace mirutana
