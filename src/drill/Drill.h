#pragma once

#include "drill/AnswerRecording.h"
#include "drill/Band.h"
#include "drill/BandNumber.h"
#include "drill/Clock.h"
#include "drill/Configuration.h"
#include "drill/DrillView.h"
#include "drill/FileSystem.h"
#include "drill/MarkWait.h"
#include "drill/ProblemGenerator.h"
#include "drill/RandomSource.h"
#include "drill/RecordFiles.h"
#include "drill/SecondTimer.h"
#include "drill/TypedKey.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>

namespace mirutana::drill {

// The drill of three bands: what each pupil can do, and what happens then.
// Each band keeps its own work (Band); the drill writes the lines of that
// work to the pupil's files first and, once they are written, moves the
// band on and shows it through DrillView. It knows nothing of the toolkit.
//
// Each action is taken only where the band's stage allows it, whatever a
// front end sends: the sign-in's while signed out, a level button at the
// level menu with no banner over it, the keypad, the answer box, ﾁｪｯｸ and
// 前解答 while a problem of a running set is shown, the band's メニュー during
// a set (or after one whose return line could not be written), a banner's
// メニュー while that banner shows. Any other action does nothing, so no line
// is ever written out of place.
//
// While a band's mark shows after a check, that band's presses and typed
// keys wait and are carried out afterwards, in order, each where the band
// then is; the other bands go on as usual. Presses still waiting when the
// set ends, or when one of them takes the band back to its menu, are
// dropped.
class Drill {
public:
    Drill(DrillView &view, const Clock &clock, RandomSource &random, FileSystem &files, TimerFactory &timers);

    // Seeds the random source and reads RECDRV.DAT; once, as the window loads.
    void startUp();

    // The sign-in panel: "スタート", and a click on the panel's free area,
    // which lets the pupil type the name.
    void signIn(BandNumber band);
    void clickSignInPanel(BandNumber band);
    // A level button, level 1..10.
    void startLevel(BandNumber band, int level);
    // The keypad: a digit 0..9, the point, "けす".
    void pressDigit(BandNumber band, int digit);
    void pressPoint(BandNumber band);
    void clearAnswer(BandNumber band);
    // A click on the answer box colours it as a new problem does.
    void clickAnswerBox(BandNumber band);
    // A key typed into the answer box (see Typing and KeyEditing). A held
    // key is typed at the end of the box's text: the box has just been
    // emptied or set by then, so that is where its caret was.
    Typing typeKey(BandNumber band, const TypedKey &key, KeyEditing now = KeyEditing::ByBox);
    // "ﾁｪｯｸ" and "前解答".
    void check(BandNumber band);
    void recallPreviousAnswer(BandNumber band);
    // The band's "メニュー", and the "メニュー" of the "おわり" and "全問正解" banners.
    void backToMenu(BandNumber band);
    void closeEndBanner(BandNumber band);
    void closePerfectBanner(BandNumber band);

    // "学習記録を見る" and "終わる", for everyone.
    void openRecordViewer();
    void quit();

    bool markShowing(BandNumber band) const { return slot(band).markShowing; }

    // A band's work, to be read: only the actions above change it.
    const Band &band(BandNumber band) const { return slot(band).band; }
    const Configuration &configuration() const { return configuration_; }
    Configuration &configuration() { return configuration_; }

private:
    // The banner over the band's level menu, if any.
    enum class Banner { None, Perfect, End };
    // What the band's stage must allow for an action to be taken.
    enum class Step { SignIn, Level, Work, Menu, ClosePerfectBanner, CloseEndBanner };

    struct BandSlot {
        Band band;
        Banner banner = Banner::None;
        std::unique_ptr<SecondTimer> timer;
        std::unique_ptr<MarkWait> markWait;
        bool markShowing = false;
        std::deque<std::function<void()>> held;
    };

    bool allows(BandNumber band, Step step) const;
    // Carries the action out now, or after the band's mark when one shows,
    // if the band's stage then allows the step.
    void act(BandNumber band, Step step, std::function<void()> action);
    void whenFree(BandNumber band, std::function<void()> action);
    void typeIntoAnswer(BandNumber band, const TypedKey &key);
    Band &mutableBand(BandNumber band) { return slot(band).band; }

    BandSlot &slot(BandNumber band) { return slots_[static_cast<std::size_t>(band.index())]; }
    const BandSlot &slot(BandNumber band) const { return slots_[static_cast<std::size_t>(band.index())]; }

    void signInNow(BandNumber band);
    void startLevelNow(BandNumber band, int level);
    void showNextProblem(BandNumber band);
    void checkNow(BandNumber band);
    void afterMark(BandNumber band, const AnswerJudgement &judgement);
    void showSetResult(BandNumber band);
    bool returnToMenu(BandNumber band);
    void takeHeldPresses(BandNumber band);
    void dropHeldPresses(BandNumber band);
    void appendToAnswer(BandNumber band, const char *text);

    DrillView &view_;
    const Clock &clock_;
    RandomSource &random_;
    FileSystem &files_;
    Configuration configuration_;
    std::array<BandSlot, BandNumber::kCount> slots_;
    RecordFiles records_;
    ProblemGenerator generator_;
    AnswerRecording answerRecording_;
};

} // namespace mirutana::drill
