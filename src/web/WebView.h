/*
 * Declares the view the drill draws through on the page. Each override is a single page call, and
 * the class holds no fields.
 */
#pragma once

#include "drill/DrillView.h"

namespace mirutana::web {

// The drill's view on the page: every call goes to the page's drawing area.
class WebView final : public drill::DrillView {
public:
    void showPanel(drill::BandNumber band, Panel panel, bool shown) override;
    void showWorkControls(drill::BandNumber band, bool shown) override;
    // The const queries read what the page shows now and change nothing.
    std::string pupilName(drill::BandNumber band) const override;
    int chosenSetSize(drill::BandNumber band) const override;
    void focusNameBox(drill::BandNumber band) override;
    void showProblemCard(drill::BandNumber band, const drill::ProblemCard &card) override;
    void showMark(drill::BandNumber band, drill::Verdict verdict) override;
    void hideMark(drill::BandNumber band) override;
    std::string answerText(drill::BandNumber band) const override;
    void setAnswerText(drill::BandNumber band, const std::string &utf8) override;
    void highlightAnswerBox(drill::BandNumber band) override;
    void setEndBannerCaption(drill::BandNumber band, const std::string &utf8) override;
    // Returns the page's reply, so the drill gets Yes, No or Ok from this call.
    Reply showMessage(const std::string &utf8, Buttons buttons) override;
    void beep() override;
    void openRecordViewer() override;
    void endProgram() override;
};

} // namespace mirutana::web
