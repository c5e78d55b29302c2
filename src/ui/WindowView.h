#pragma once

#include "drill/DrillView.h"
#include "drill/FileSystem.h"
#include <QString>

#include <functional>
#include <utility>

namespace mirutana::ui {

class MainWindow;

// The drill shown in the main window: where its card, mark and panels go
// and how they look (all of it from look/DrillLook.h). The beep is the program's
// to give: the drill's own tone, or silence in a test.
class WindowView final : public drill::DrillView {
public:
    WindowView(MainWindow &window, drill::FileSystem &files, std::function<void()> beep)
        : window_(window), files_(files), beep_(std::move(beep)) {}

    void showPanel(drill::BandNumber band, Panel panel, bool shown) override;
    void showWorkControls(drill::BandNumber band, bool shown) override;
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
    Reply showMessage(const std::string &utf8, Buttons buttons) override;
    void beep() override;
    void openRecordViewer() override;
    void endProgram() override;

    // A message's text for the box: a lone CR, or CR LF, becomes a line break.
    static QString messageText(const std::string &utf8);

private:
    MainWindow &window_;
    drill::FileSystem &files_;
    std::function<void()> beep_;
};

} // namespace mirutana::ui
