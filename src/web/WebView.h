#pragma once

#include "drill/DrillView.h"

namespace mirutana {

// The drill's view on the page: every call goes to the page's drawing area.
class WebView final : public DrillView {
public:
    void showPanel(BandNumber band, Panel panel, bool shown) override;
    void showWorkControls(BandNumber band, bool shown) override;
    std::string pupilName(BandNumber band) const override;
    int chosenSetSize(BandNumber band) const override;
    void focusNameBox(BandNumber band) override;
    void showProblemCard(BandNumber band, const ProblemCard &card) override;
    void showMark(BandNumber band, Verdict verdict) override;
    void hideMark(BandNumber band) override;
    std::string answerText(BandNumber band) const override;
    void setAnswerText(BandNumber band, const std::string &utf8) override;
    void highlightAnswerBox(BandNumber band) override;
    void setEndBannerCaption(BandNumber band, const std::string &utf8) override;
    Reply showMessage(const std::string &utf8, Buttons buttons) override;
    void beep() override;
    void openRecordViewer() override;
    void endProgram() override;
};

} // namespace mirutana
