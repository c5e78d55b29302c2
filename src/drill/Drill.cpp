#include "drill/Drill.h"

#include "drill/FloppyMessage.h"
#include "drill/NameMessage.h"
#include "drill/QuitQuestion.h"
#include "drill/StartUp.h"
#include "rules/LevelRules.h"
#include "rules/RecordLines.h"
#include "rules/SetRules.h"

#include <exception>
#include <string>
#include <utility>

namespace mirutana::drill {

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
    act(b, Step::SignIn, [this, b] { signInNow(b); });
}

void Drill::clickSignInPanel(BandNumber b) {
    act(b, Step::SignIn, [this, b] { view_.focusNameBox(b); });
}

void Drill::startLevel(BandNumber b, int level) {
    if (level < 1 || level > rules::LevelRules::kLevels) return;
    act(b, Step::Level, [this, b, level] { startLevelNow(b, level); });
}

void Drill::pressDigit(BandNumber b, int digit) {
    if (digit < 0 || digit > 9) return;
    static constexpr const char *kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    act(b, Step::Work, [this, b, digit] { appendToAnswer(b, kDigits[digit]); });
}

// The key is captioned with a full-width point; it appends the ASCII one.
void Drill::pressPoint(BandNumber b) {
    act(b, Step::Work, [this, b] { appendToAnswer(b, "."); });
}

void Drill::clearAnswer(BandNumber b) {
    act(b, Step::Work, [this, b] { view_.setAnswerText(b, ""); });
}

void Drill::clickAnswerBox(BandNumber b) {
    act(b, Step::Work, [this, b] { view_.highlightAnswerBox(b); });
}

Typing Drill::typeKey(BandNumber b, const TypedKey &key, KeyEditing now) {
    if (slot(b).markShowing) {
        act(b, Step::Work, [this, b, key] { typeIntoAnswer(b, key); });
        return Typing::Held;
    }
    if (!allows(b, Step::Work)) return Typing::Refused;
    if (now == KeyEditing::ByDrill) typeIntoAnswer(b, key);
    return Typing::Now;
}

void Drill::check(BandNumber b) {
    act(b, Step::Work, [this, b] { checkNow(b); });
}

void Drill::recallPreviousAnswer(BandNumber b) {
    act(b, Step::Work, [this, b] { view_.setAnswerText(b, band(b).previousAnswer()); });
}

void Drill::backToMenu(BandNumber b) {
    act(b, Step::Menu, [this, b] {
        if (returnToMenu(b)) dropHeldPresses(b);
    });
}

// The wrong count went back to 0 with the return line of the set's end.
void Drill::closeEndBanner(BandNumber b) {
    act(b, Step::CloseEndBanner, [this, b] {
        view_.showPanel(b, DrillView::Panel::EndBanner, false);
        slot(b).banner = Banner::None;
    });
}

void Drill::closePerfectBanner(BandNumber b) {
    // The line of the set's end was written as the banner came.
    act(b, Step::ClosePerfectBanner, [this, b] {
        view_.showPanel(b, DrillView::Panel::PerfectBanner, false);
        slot(b).banner = Banner::None;
    });
}

void Drill::openRecordViewer() { view_.openRecordViewer(); }

void Drill::quit() {
    if (QuitQuestion(view_).ask()) view_.endProgram();
}

// A level button lies on the level menu, which a banner covers; the work
// controls lie under the menu; the band's メニュー is among them, and stays
// usable after a set whose return line could not be written, so the pupil
// can press it again.
bool Drill::allows(BandNumber b, Step step) const {
    const BandSlot &s = slot(b);
    const Band::Stage stage = s.band.stage();
    const bool bare = s.banner == Banner::None;
    switch (step) {
    case Step::SignIn:
        return stage == Band::Stage::SignedOut;
    case Step::Level:
        return stage == Band::Stage::AtMenu && bare;
    case Step::Work:
        return stage == Band::Stage::InSet && bare;
    case Step::Menu:
        return (stage == Band::Stage::InSet || stage == Band::Stage::SetOver) && bare;
    case Step::ClosePerfectBanner:
        return s.banner == Banner::Perfect;
    case Step::CloseEndBanner:
        return s.banner == Banner::End;
    }
    return false;
}

void Drill::act(BandNumber b, Step step, std::function<void()> action) {
    whenFree(b, [this, b, step, action = std::move(action)] {
        if (allows(b, step)) action();
    });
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

// At the end of the box's text. A typed text keeps its first line only, as
// the one-line box does: a line break would split the answer's record line.
void Drill::typeIntoAnswer(BandNumber b, const TypedKey &key) {
    std::string text = view_.answerText(b);
    switch (key.kind) {
    case TypedKey::Kind::Text:
        text += key.text.substr(0, key.text.find_first_of("\r\n"));
        break;
    case TypedKey::Kind::Backspace:
        // The last character, with the continuation bytes of its UTF-8.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty()) text.pop_back();
        break;
    case TypedKey::Kind::OtherEdit:
        return; // nothing follows the caret at the end of the text
    }
    view_.setAnswerText(b, text);
}

// The record files are started with the name, the sign-in panel goes away
// for good and the set size is taken from the options. A name the files
// cannot hold is told as such; when the files cannot be written the floppy
// message shows. Either way the panel stays, so the pupil can press
// "スタート" again, and the band stays as it was.
void Drill::signInNow(BandNumber b) {
    const std::string name = view_.pupilName(b);
    if (name.empty()) return; // a name of blanks is still a name
    if (const auto message = NameMessage::about(name)) {
        view_.showMessage(*message, DrillView::Buttons::Ok);
        return;
    }

    try {
        RecordPaths paths;
        if (!records_.create(paths, name, configuration_.recordDrive, configuration_.copyFolder)) {
            FloppyMessage::show(view_);
            return;
        }
        view_.showPanel(b, DrillView::Panel::SignIn, false);
        // The options are exclusive and one is chosen from the start; a
        // panel without a choice gets the size it offers first.
        int setSize = view_.chosenSetSize(b);
        if (!rules::SetRules::isSize(setSize)) setSize = rules::SetRules::kFirstOffered;
        mutableBand(b).signIn(std::move(paths), setSize);
    } catch (const std::exception &) {
        FloppyMessage::show(view_);
    }
}

// Logs the start of the set, then shows its first problem with the work
// controls and hides the level menu. When the start line cannot be written
// the floppy message shows and the menu stays.
void Drill::startLevelNow(BandNumber b, int level) {
    Band &bandState = mutableBand(b);
    bandState.chooseLevel(level, clock_);
    try {
        if (!records_.append(bandState.recordPaths(),
                             rules::RecordLines::LevelStartLine(level, clock_.now().timeOfDay()))) {
            FloppyMessage::show(view_);
            return;
        }
        bandState.startSet(generator_.next(level, {}), clock_);
        view_.showProblemCard(b, bandState.card());
        view_.showWorkControls(b, true);
        view_.showPanel(b, DrillView::Panel::LevelMenu, false);
    } catch (const std::exception &) {
        FloppyMessage::show(view_);
    }
}

// std::out_of_range, with nothing changed or shown, beyond the last problem
// a set can have.
void Drill::showNextProblem(BandNumber b) {
    Band &bandState = mutableBand(b);
    bandState.showProblem(generator_.next(bandState.level(), bandState.problems()), clock_);
    view_.showProblemCard(b, bandState.card());
}

void Drill::checkNow(BandNumber b) {
    const AnswerRecording::Outcome outcome = answerRecording_.run(mutableBand(b), b);
    if (outcome.written != AnswerRecording::Written::RecordAndCopy) return;

    BandSlot &s = slot(b);
    view_.showMark(b, outcome.judgement.verdict);
    view_.beep();
    s.markShowing = true;
    s.markWait->start([this, b, judgement = outcome.judgement] { afterMark(b, judgement); });
}

void Drill::afterMark(BandNumber b, const AnswerJudgement &judgement) {
    Band &bandState = mutableBand(b);
    try {
        view_.hideMark(b);
        if (judgement.verdict == Verdict::Wrong) view_.setAnswerText(b, "");
        switch (bandState.settle()) {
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
        slot(b).banner = Banner::Perfect;
    } else {
        // The caption goes on before the banner shows, so the banner never
        // shows an older one.
        view_.setEndBannerCaption(b, bandState.resultCaption());
        view_.showPanel(b, DrillView::Panel::EndBanner, true);
        slot(b).banner = Banner::End;
    }
    returnToMenu(b);
}

// Logs the return and shows the level menu; true when the band is back at
// its menu. When the line cannot be written nothing is shown and the band
// keeps its view; the pupil can press the menu button again.
bool Drill::returnToMenu(BandNumber b) {
    try {
        const std::string time = clock_.now().timeOfDay();
        if (!records_.append(band(b).recordPaths(), rules::RecordLines::MenuReturnLine(time))) return false;
        view_.showPanel(b, DrillView::Panel::LevelMenu, true);
        mutableBand(b).returnToMenu();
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

} // namespace mirutana::drill
