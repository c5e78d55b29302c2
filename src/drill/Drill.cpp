#include "drill/Drill.h"

#include "drill/FloppyMessage.h"
#include "drill/QuitQuestion.h"
#include "drill/StartUp.h"
#include "rules/RecordLines.h"

#include <exception>
#include <string>
#include <utility>

namespace mirutana {

Drill::Drill(DrillView &view, const Clock &clock, RandomSource &random, FileSystem &files, TimerFactory &timers)
    : view_(view), clock_(clock), random_(random), files_(files), records_(files_, clock_), generator_(random_),
      answerRecording_(view_, clock_, records_) {
    for (BandSlot &s : slots_) {
        s.timer = timers.makeTimer();
        s.markWait = std::make_unique<MarkWait>(*s.timer);
    }
}

void Drill::startUp() { configuration_ = StartUp::run(clock_, random_, files_); }

void Drill::signIn(BandNumber b) {
    whenFree(b, [this, b] { signInNow(b); });
}

void Drill::clickSignInPanel(BandNumber b) {
    whenFree(b, [this, b] { view_.focusNameBox(b); });
}

void Drill::startLevel(BandNumber b, int level) {
    whenFree(b, [this, b, level] { startLevelNow(b, level); });
}

void Drill::pressDigit(BandNumber b, int digit) {
    if (digit < 0 || digit > 9) return;
    static constexpr const char *kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    whenFree(b, [this, b, digit] { appendToAnswer(b, kDigits[digit]); });
}

// The key is captioned with a full-width point; it appends the ASCII one.
void Drill::pressPoint(BandNumber b) {
    whenFree(b, [this, b] { appendToAnswer(b, "."); });
}

void Drill::clearAnswer(BandNumber b) {
    whenFree(b, [this, b] { view_.setAnswerText(b, ""); });
}

void Drill::clickAnswerBox(BandNumber b) {
    whenFree(b, [this, b] { view_.highlightAnswerBox(b); });
}

void Drill::check(BandNumber b) {
    whenFree(b, [this, b] { checkNow(b); });
}

void Drill::recallPreviousAnswer(BandNumber b) {
    whenFree(b, [this, b] { view_.setAnswerText(b, band(b).previousAnswer()); });
}

void Drill::backToMenu(BandNumber b) {
    whenFree(b, [this, b] {
        if (returnToMenu(b)) dropHeldPresses(b);
    });
}

void Drill::closeEndBanner(BandNumber b) {
    whenFree(b, [this, b] {
        view_.showPanel(b, DrillView::Panel::EndBanner, false);
        band(b).returnToMenu();
    });
}

void Drill::closePerfectBanner(BandNumber b) {
    // The line of the set's end was written as the banner came.
    whenFree(b, [this, b] { view_.showPanel(b, DrillView::Panel::PerfectBanner, false); });
}

void Drill::openRecordViewer() { view_.openRecordViewer(); }

void Drill::quit() {
    if (QuitQuestion(view_).ask()) view_.endProgram();
}

void Drill::whenFree(BandNumber b, std::function<void()> action) {
    BandSlot &s = slot(b);
    if (s.markShowing) {
        s.held.push_back(std::move(action));
        return;
    }
    action();
}

void Drill::appendToAnswer(BandNumber b, const char *text) { view_.setAnswerText(b, view_.answerText(b) + text); }

// The record files are started with the name, the sign-in panel goes away
// for good and the set size is taken from the options. When the files
// cannot be written the floppy message shows and the panel stays, so the
// pupil can press "スタート" again; the band stays as it was.
void Drill::signInNow(BandNumber b) {
    const std::string name = view_.pupilName(b);
    if (name.empty()) return; // a name of blanks is still a name

    try {
        RecordPaths paths;
        if (!records_.create(paths, name, configuration_.recordDrive, configuration_.copyFolder)) {
            FloppyMessage::show(view_);
            return;
        }
        view_.showPanel(b, DrillView::Panel::SignIn, false);
        const int chosenSetSize = view_.chosenSetSize(b);
        band(b).signIn(std::move(paths), chosenSetSize);
    } catch (const std::exception &) {
        FloppyMessage::show(view_);
    }
}

// Logs the start of the set, then shows its first problem with the work
// controls and hides the level menu. When the start line cannot be written
// the floppy message shows and the menu stays.
void Drill::startLevelNow(BandNumber b, int level) {
    Band &bandState = band(b);
    bandState.chooseLevel(level, clock_);
    try {
        if (!records_.append(bandState.recordPaths(), RecordLines::LevelStartLine(level, clock_.now().timeOfDay()))) {
            FloppyMessage::show(view_);
            return;
        }
        bandState.startSet(clock_);
        showNextProblem(b);
        view_.showWorkControls(b, true);
        view_.showPanel(b, DrillView::Panel::LevelMenu, false);
    } catch (const std::exception &) {
        FloppyMessage::show(view_);
    }
}

// std::out_of_range, with nothing changed or shown, beyond the last problem
// a set can have.
void Drill::showNextProblem(BandNumber b) {
    Band &bandState = band(b);
    bandState.showProblem(generator_.next(bandState.level(), bandState.problems()), clock_);
    view_.showProblemCard(b, bandState.card());
}

void Drill::checkNow(BandNumber b) {
    const AnswerRecording::Outcome outcome = answerRecording_.run(band(b), b);
    if (outcome.written != AnswerRecording::Written::RecordAndCopy) return;

    BandSlot &s = slot(b);
    view_.showMark(b, outcome.judgement.verdict);
    view_.beep();
    s.markShowing = true;
    s.markWait->start([this, b, judgement = outcome.judgement] { afterMark(b, judgement); });
}

void Drill::afterMark(BandNumber b, const AnswerJudgement &judgement) {
    Band &bandState = band(b);
    try {
        view_.hideMark(b);
        if (judgement.verdict == Verdict::Wrong) view_.setAnswerText(b, "");
        switch (bandState.settle(judgement)) {
        case Band::Next::TryAgain:
            break;
        case Band::Next::NextProblem:
            showNextProblem(b);
            break;
        case Band::Next::EndOfSet:
            dropHeldPresses(b);
            showSetResult(b);
            break;
        }
    } catch (const std::exception &) {
        // Nothing more can be shown; the band's presses go on.
    }
    slot(b).markShowing = false;
    takeHeldPresses(b);
}

// Presses made for a set that is over, or for work the band has left: a
// second ﾁｪｯｸ or メニュー would write a line after the set's return line.
void Drill::dropHeldPresses(BandNumber b) { slot(b).held.clear(); }

// The "全問正解" banner when no problem had a wrong answer, otherwise the
// "おわり" banner with its count of ○ and ×; then the band returns to its
// level menu beneath the banner.
void Drill::showSetResult(BandNumber b) {
    const Band &bandState = band(b);
    if (bandState.allRight()) {
        view_.showPanel(b, DrillView::Panel::PerfectBanner, true);
    } else {
        // The caption goes on before the banner shows, so the banner never
        // shows an older one.
        view_.setEndBannerCaption(b, bandState.resultCaption());
        view_.showPanel(b, DrillView::Panel::EndBanner, true);
    }
    returnToMenu(b);
}

// Logs the return and shows the level menu; true when the band is back at
// its menu. When the line cannot be written nothing is shown and the band
// keeps its view; the pupil can press the menu button again.
bool Drill::returnToMenu(BandNumber b) {
    try {
        const std::string time = clock_.now().timeOfDay();
        if (!records_.append(band(b).recordPaths(), RecordLines::MenuReturnLine(time))) return false;
        view_.showPanel(b, DrillView::Panel::LevelMenu, true);
        band(b).returnToMenu();
        return true;
    } catch (const std::exception &) {
        // Silent: the pupil sees the view unchanged and may press again.
        return false;
    }
}

void Drill::takeHeldPresses(BandNumber b) {
    BandSlot &s = slot(b);
    while (!s.markShowing && !s.held.empty()) {
        const std::function<void()> action = std::move(s.held.front());
        s.held.pop_front();
        action();
    }
}

} // namespace mirutana
