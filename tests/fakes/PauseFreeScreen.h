#pragma once

#include "fakes/FakeClock.h"
#include "platform/MainScreen.h"

#include <string>

namespace mirutana::testing {

// A screen, passed on to another one, on which a pause takes no time: the
// fake clock ticks through the pause (a quarter second a step, without
// sleeping), so that the pause ends, and is set back as soon as the drill
// touches the screen again. The worked example of a record file counts its
// times this way, as if the red mark's flash took no time.
class PauseFreeScreen final : public MainScreen {
public:
    PauseFreeScreen(MainScreen &inner, FakeClock &clock) : inner_(inner), clock_(clock), canvas_(*this) {}

    Canvas &canvas() override { return resume(), canvas_; }
    void setPanelVisible(int b, Panel panel, bool visible) override {
        resume();
        inner_.setPanelVisible(b, panel, visible);
    }
    void setWorkControlsVisible(int b, bool visible) override {
        resume();
        inner_.setWorkControlsVisible(b, visible);
    }
    std::string nameText(int b) const override { return inner_.nameText(b); }
    int selectedSetSize(int b) const override { return inner_.selectedSetSize(b); }
    void focusNameBox(int b) override { inner_.focusNameBox(b); }
    std::string answerText(int b) const override { return inner_.answerText(b); }
    void setAnswerText(int b, const std::string &text) override {
        resume();
        inner_.setAnswerText(b, text);
    }
    void setAnswerBackground(int b, Rgb color) override { inner_.setAnswerBackground(b, color); }
    void moveAnswerBox(int b, int left, int top) override { inner_.moveAnswerBox(b, left, top); }
    void setBannerCaption(int b, const std::string &text) override { inner_.setBannerCaption(b, text); }
    Reply showMessage(const std::string &text, Buttons buttons) override { return inner_.showMessage(text, buttons); }
    void beep() override { inner_.beep(); }
    void pauseStep() override {
        clock_.advance(0.25);
        paused_ += 0.25;
    }

private:
    class PassOnCanvas final : public Canvas {
    public:
        explicit PassOnCanvas(PauseFreeScreen &screen) : screen_(screen) {}
        Canvas &inner() { return screen_.resume(), screen_.inner_.canvas(); }
        void setPenColor(Rgb c) override { inner().setPenColor(c); }
        void setFillColor(Rgb c) override { inner().setFillColor(c); }
        void setFillStyle(FillStyle s) override { inner().setFillStyle(s); }
        void setTextPosition(int x, int y) override { inner().setTextPosition(x, y); }
        void drawText(const std::string &t) override { inner().drawText(t); }
        int textWidth(const std::string &t) const override { return screen_.inner_.canvas().textWidth(t); }
        void fillRect(int x1, int y1, int x2, int y2, Rgb c) override { inner().fillRect(x1, y1, x2, y2, c); }
        void roundRect(int l, int t, int r, int b, int w, int h) override { inner().roundRect(l, t, r, b, w, h); }
        void refresh() override { inner().refresh(); }

    private:
        PauseFreeScreen &screen_;
    };

    void resume() {
        clock_.advance(-paused_);
        paused_ = 0;
    }

    MainScreen &inner_;
    FakeClock &clock_;
    PassOnCanvas canvas_;
    double paused_ = 0;
};

} // namespace mirutana::testing
