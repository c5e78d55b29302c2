#pragma once

#include "drill/DrillView.h"
#include "drill/FileSystem.h"
#include <QString>

#include <functional>
#include <utility>

namespace mirutana {

class MainWindow;

// The drill shown in the main window: where its card, mark and panels go
// and how they look (all of it from look/DrillLook.h). The beep is the program's
// to give: the drill's own tone, or silence in a test.
class WindowView final : public DrillView {
public:
    WindowView(MainWindow &window, FileSystem &files, std::function<void()> beep)
        : window_(window), files_(files), beep_(std::move(beep)) {}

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

    // A message's text for the box: a lone CR, or CR LF, becomes a line break.
    static QString messageText(const std::string &utf8);

private:
    MainWindow &window_;
    FileSystem &files_;
    std::function<void()> beep_;
};

} // namespace mirutana
