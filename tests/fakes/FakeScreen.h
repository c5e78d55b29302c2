/*
 * Test doubles for the main window. FakeCanvas keeps every text and rectangle drawn, in order,
 * with the colour in effect at the time. FakeScreen keeps the state of three bands in plain public
 * fields, which tests read and set directly. Band numbers run from 1 to 3 through at().
 * showMessage records each text and answers Ok for an Ok-only box, or else the preset nextYesNo.
 * When given the shared FakeClock, pauseStep moves it on by a quarter second, so pauses in the
 * drill finish without real waiting.
 */
#pragma once

#include "FakeClock.h"
#include "platform/MainScreen.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mirutana::testing {

// A canvas that records what is drawn on it.
class FakeCanvas final : public Canvas {
public:
    struct Text {
        int x, y;
        Rgb color;
        std::string text;
    };
    struct Rect {
        int x1, y1, x2, y2;
        Rgb color;
        bool rounded;
    };

    void setPenColor(Rgb color) override { pen = color; }
    void setFillColor(Rgb color) override { fill = color; }
    void setFillStyle(FillStyle style) override { fillStyle = style; }
    void setTextPosition(int x, int y) override { position = {x, y}; }
    // Each text is stored with the position from the last setTextPosition call and the current pen
    // colour.
    void drawText(const std::string &utf8) override { texts.push_back({position.first, position.second, pen, utf8}); }
    // A fixed-pitch stand-in: every character 16 pixels wide.
    int textWidth(const std::string &utf8) const override {
        // Counts UTF-8 code points by skipping continuation bytes (10xxxxxx). For example, さくら is
        // 9 bytes but 3 characters, so it is 48 pixels wide.
        int chars = 0;
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) ++chars;
        return 16 * chars;
    }
    void fillRect(int x1, int y1, int x2, int y2, Rgb color) override {
        rects.push_back({x1, y1, x2, y2, color, false});
    }
    void roundRect(int left, int top, int right, int bottom, int, int) override {
        // Stored with the fill colour when the fill style is Solid, otherwise with the pen colour.
        // The two corner sizes are ignored.
        rects.push_back({left, top, right, bottom, fillStyle == FillStyle::Solid ? fill : pen, true});
    }
    void refresh() override { ++refreshes; }

    Rgb pen{}, fill{};
    FillStyle fillStyle = FillStyle::Solid;
    std::pair<int, int> position{0, 0};
    std::vector<Text> texts;
    std::vector<Rect> rects;
    int refreshes = 0;
};

// The main window as the drill sees it, kept in plain fields. A pause step
// moves the fake clock on by a quarter second, so pauses end at once.
class FakeScreen final : public MainScreen {
public:
    explicit FakeScreen(FakeClock *clock = nullptr) : clock_(clock) {
        // Every band starts with its SignIn and LevelMenu panels marked visible.
        for (auto &b : bands) b.panels[Panel::SignIn] = true, b.panels[Panel::LevelMenu] = true;
    }

    struct Band {
        std::map<Panel, bool> panels;
        bool workControls = false;
        std::string name;
        // Stands for the option the band's size list has selected. Tests overwrite it before
        // sign-in.
        int setSize = 8;
        bool nameFocused = false;
        std::string answer;
        Rgb answerBackground{255, 255, 255};
        std::pair<int, int> answerPosition{588, 148};
        std::string caption = "Label2";
    };

    Canvas &canvas() override { return canvasFake; }
    void setPanelVisible(int band, Panel panel, bool visible) override { at(band).panels[panel] = visible; }
    void setWorkControlsVisible(int band, bool visible) override { at(band).workControls = visible; }
    std::string nameText(int band) const override { return at(band).name; }
    int selectedSetSize(int band) const override { return at(band).setSize; }
    void focusNameBox(int band) override { at(band).nameFocused = true; }
    std::string answerText(int band) const override { return at(band).answer; }
    void setAnswerText(int band, const std::string &utf8) override { at(band).answer = utf8; }
    void setAnswerBackground(int band, Rgb color) override { at(band).answerBackground = color; }
    void moveAnswerBox(int band, int left, int top) override { at(band).answerPosition = {left, top}; }
    void setBannerCaption(int band, const std::string &utf8) override { at(band).caption = utf8; }
    Reply showMessage(const std::string &utf8, Buttons buttons) override {
        messages.push_back(utf8);
        // Only a Buttons::Ok box answers Ok. Any other box gets nextYesNo, which is No unless a
        // test changes it.
        return buttons == Buttons::Ok ? Reply::Ok : nextYesNo;
    }
    void beep() override { ++beeps; }
    void pauseStep() override {
        ++pauseSteps;
        // Without a clock the step is only counted.
        if (clock_) clock_->advance(0.25);
    }

    bool panelShown(int band, Panel panel) const {
        const auto &p = at(band).panels;
        const auto it = p.find(panel);
        // A panel that was never set counts as hidden.
        return it != p.end() && it->second;
    }

    // Band numbers are 1-based. std::array::at throws std::out_of_range for 0 or for anything
    // above 3.
    Band &at(int band) { return bands.at(band - 1); }
    const Band &at(int band) const { return bands.at(band - 1); }

    std::array<Band, 3> bands;
    FakeCanvas canvasFake;
    std::vector<std::string> messages;
    Reply nextYesNo = Reply::No;
    int beeps = 0;
    int pauseSteps = 0;

private:
    FakeClock *clock_;
};

} // namespace mirutana::testing
