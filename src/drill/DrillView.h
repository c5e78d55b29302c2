#pragma once

#include "drill/BandNumber.h"
#include "drill/Problem.h"
#include "drill/ProblemCard.h"

#include <string>

namespace mirutana::drill {

// What the drill shows of itself, band by band. The window decides where
// and how (places, colours, fonts); the drill only says what.
class DrillView {
public:
    // A band's panels, from the bottom of its stack to the top: a panel
    // that is shown covers the band's work controls and the panels below it.
    enum class Panel { LevelMenu, SignIn, PerfectBanner, EndBanner };
    enum class Buttons { Ok, YesNo };
    enum class Reply { Ok, Yes, No };

    virtual ~DrillView() = default;

    virtual void showPanel(BandNumber band, Panel panel, bool shown) = 0;
    // The keypad, the answer box, the check and previous-answer buttons.
    virtual void showWorkControls(BandNumber band, bool shown) = 0;

    // The sign-in panel: the typed name, the chosen set size (5, 8 or 10;
    // 0 when no option is chosen), and the name box to type in.
    virtual std::string pupilName(BandNumber band) const = 0;
    virtual int chosenSetSize(BandNumber band) const = 0;
    virtual void focusNameBox(BandNumber band) = 0;

    // A fresh card over the band's previous one, with the emptied answer
    // box beside the problem in the colour of a new problem.
    virtual void showProblemCard(BandNumber band, const ProblemCard &card) = 0;
    // The red ○ or × beside the problem, visible at once; and its removal.
    virtual void showMark(BandNumber band, Verdict verdict) = 0;
    virtual void hideMark(BandNumber band) = 0;

    virtual std::string answerText(BandNumber band) const = 0;
    virtual void setAnswerText(BandNumber band, const std::string &utf8) = 0;
    // The answer box in the colour of a new problem.
    virtual void highlightAnswerBox(BandNumber band) = 0;

    virtual void setEndBannerCaption(BandNumber band, const std::string &utf8) = 0;

    // A modal message box titled with the program's name; line breaks kept.
    virtual Reply showMessage(const std::string &utf8, Buttons buttons) = 0;
    virtual void beep() = 0;

    virtual void openRecordViewer() = 0;
    // Every window closes and the program ends.
    virtual void endProgram() = 0;
};

} // namespace mirutana::drill
