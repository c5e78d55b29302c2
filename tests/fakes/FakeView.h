/*
 * Keeps, in plain public fields, what the drill last told its view for each of the three bands, so
 * that a test can read what a band shows and set what the pupil typed or chose. Every call is
 * routed through at(), whose bands.at throws std::out_of_range for a band index outside 0 to 2, so
 * a wrong band fails the test.
 */
#pragma once

#include "drill/DrillView.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace mirutana::testing {

// The drill's view kept in plain fields: what each band shows.
class FakeView final : public drill::DrillView {
public:
    struct Band {
        // At start the sign-in and level-menu panels count as shown, and every other panel counts
        // as hidden until showPanel sets it.
        std::map<Panel, bool> panels{{Panel::SignIn, true}, {Panel::LevelMenu, true}};
        bool workControls = false;
        std::string name;
        int setSize = 8;
        bool nameFocused = false;
        std::string answer;
        bool highlighted = false;
        std::vector<drill::ProblemCard> cards;
        // The mark on the card now, and every mark shown so far.
        std::string mark;
        std::vector<std::string> marks;
        // This is the caption a band reports until setEndBannerCaption replaces it.
        std::string caption = "Label2";
    };

    void showPanel(drill::BandNumber b, Panel panel, bool shown) override { at(b).panels[panel] = shown; }
    void showWorkControls(drill::BandNumber b, bool shown) override { at(b).workControls = shown; }
    std::string pupilName(drill::BandNumber b) const override { return at(b).name; }
    int chosenSetSize(drill::BandNumber b) const override { return at(b).setSize; }
    void focusNameBox(drill::BandNumber b) override { at(b).nameFocused = true; }
    // Each new card starts clean: the mark and the typed answer are cleared and the answer box is
    // highlighted again, while marks keeps its history.
    void showProblemCard(drill::BandNumber b, const drill::ProblemCard &card) override {
        at(b).cards.push_back(card);
        at(b).mark.clear();
        at(b).answer.clear();
        at(b).highlighted = true;
    }
    // A Right verdict shows ○ and any other verdict shows ×. hideMark later clears only mark, so
    // marks still lists every mark shown.
    void showMark(drill::BandNumber b, drill::Verdict verdict) override {
        at(b).mark = verdict == drill::Verdict::Right ? "○" : "×";
        at(b).marks.push_back(at(b).mark);
    }
    void hideMark(drill::BandNumber b) override { at(b).mark.clear(); }
    std::string answerText(drill::BandNumber b) const override { return at(b).answer; }
    void setAnswerText(drill::BandNumber b, const std::string &utf8) override { at(b).answer = utf8; }
    void highlightAnswerBox(drill::BandNumber b) override { at(b).highlighted = true; }
    void setEndBannerCaption(drill::BandNumber b, const std::string &utf8) override { at(b).caption = utf8; }
    // Every message is kept in order. An Ok-only message answers Ok, and any other set of buttons
    // answers with nextYesNo.
    Reply showMessage(const std::string &utf8, Buttons buttons) override {
        messages.push_back(utf8);
        return buttons == Buttons::Ok ? Reply::Ok : nextYesNo;
    }
    void beep() override { ++beeps; }
    void openRecordViewer() override { ++viewerOpenings; }
    void endProgram() override { ended = true; }

    // A panel with no map entry reads as hidden without being added, which lets this work on a
    // const view.
    bool panelShown(drill::BandNumber b, Panel panel) const {
        const auto &p = at(b).panels;
        const auto it = p.find(panel);
        return it != p.end() && it->second;
    }
    Band &at(drill::BandNumber b) { return bands.at(static_cast<std::size_t>(b.index())); }
    const Band &at(drill::BandNumber b) const { return bands.at(static_cast<std::size_t>(b.index())); }
    Band &at(int b) { return at(drill::BandNumber(b)); }

    std::array<Band, 3> bands;
    std::vector<std::string> messages;
    // The default is No, so a yes/no question that the test did not prepare is declined.
    Reply nextYesNo = Reply::No;
    int beeps = 0;
    int viewerOpenings = 0;
    bool ended = false;
};

} // namespace mirutana::testing
