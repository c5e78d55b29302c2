#include "drill/Drill.h"

#include "drill/QuitQuestion.h"
#include "drill/StartUp.h"

#include <exception>
#include <string>
#include <utility>

namespace mirutana {

Drill::Drill(DrillView &view, const Clock &clock, RandomSource &random, FileSystem &files, TimerFactory &timers)
    : view_(view), clock_(clock), random_(random), files_(files), records_(files_, clock_), generator_(random_),
      nextProblem_(view_, clock_, generator_), signIn_(view_, records_),
      levelStart_(view_, clock_, records_, nextProblem_), menuReturn_(view_, clock_, records_),
      setResult_(view_, menuReturn_), answerRecording_(view_, clock_, records_) {
    for (BandSlot &s : slots_) {
        s.timer = timers.makeTimer();
        s.markWait = std::make_unique<MarkWait>(*s.timer);
    }
}

void Drill::startUp() { configuration_ = StartUp::run(clock_, random_, files_); }

void Drill::signIn(BandNumber b) {
    whenFree(b, [this, b] { signIn_.run(band(b), b, configuration_.recordDrive, configuration_.copyFolder); });
}

void Drill::clickSignInPanel(BandNumber b) {
    whenFree(b, [this, b] { view_.focusNameBox(b); });
}

void Drill::startLevel(BandNumber b, int level) {
    whenFree(b, [this, b, level] { levelStart_.run(band(b), b, level); });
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
    whenFree(b, [this, b] { view_.setAnswerText(b, band(b).previousAnswer); });
}

void Drill::backToMenu(BandNumber b) {
    whenFree(b, [this, b] {
        if (menuReturn_.backToMenu(band(b), b)) dropHeldPresses(b);
    });
}

void Drill::closeEndBanner(BandNumber b) {
    whenFree(b, [this, b] { menuReturn_.closeEndBanner(band(b), b); });
}

void Drill::closePerfectBanner(BandNumber b) {
    whenFree(b, [this, b] { menuReturn_.closePerfectBanner(b); });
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
        switch (ProblemSettlement::settle(bandState, judgement)) {
        case ProblemSettlement::Next::TryAgain:
            break;
        case ProblemSettlement::Next::NextProblem:
            nextProblem_.show(bandState, b);
            break;
        case ProblemSettlement::Next::EndOfSet:
            dropHeldPresses(b);
            setResult_.show(bandState, b);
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

void Drill::takeHeldPresses(BandNumber b) {
    BandSlot &s = slot(b);
    while (!s.markShowing && !s.held.empty()) {
        const std::function<void()> action = std::move(s.held.front());
        s.held.pop_front();
        action();
    }
}

} // namespace mirutana
