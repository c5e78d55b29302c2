#pragma once

#include "platform/MainScreen.h"
#include "ui/BeepSound.h"

#include <QString>

namespace mirutana {

class Form1;

// The main window's controls as the drill works them.
class WidgetScreen final : public MainScreen {
public:
    explicit WidgetScreen(Form1 &form) : form_(form) {}

    Canvas &canvas() override;
    void setPanelVisible(int band, Panel panel, bool visible) override;
    void setWorkControlsVisible(int band, bool visible) override;
    std::string nameText(int band) const override;
    int selectedSetSize(int band) const override;
    void focusNameBox(int band) override;
    std::string answerText(int band) const override;
    void setAnswerText(int band, const std::string &utf8) override;
    void setAnswerBackground(int band, Rgb color) override;
    void moveAnswerBox(int band, int left, int top) override;
    void setBannerCaption(int band, const std::string &utf8) override;
    Reply showMessage(const std::string &utf8, Buttons buttons) override;
    void beep() override;
    void pauseStep() override;

    // A message's text for the box: a lone CR, or CR LF, becomes a line break.
    static QString messageText(const std::string &utf8);

private:
    Form1 &form_;
    BeepSound beep_;
};

} // namespace mirutana
