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

#include <array>
#include <deque>
#include <functional>
#include <memory>

namespace mirutana {

// The drill of three bands: what each pupil can do, and what happens then.
// Each band keeps its own work (Band); the drill writes the lines of that
// work to the pupil's files first and, once they are written, moves the
// band on and shows it through DrillView. It knows nothing of the toolkit.
//
// While a band's mark shows after a check, that band's presses wait and are
// carried out afterwards, in order; the other bands go on as usual. Presses
// still waiting when the set ends, or when one of them takes the band back
// to its menu, are dropped.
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

    // Carries the action out now, or after the band's mark when one shows.
    void whenFree(BandNumber band, std::function<void()> action);
    bool markShowing(BandNumber band) const { return slot(band).markShowing; }

    const Band &band(BandNumber band) const { return slot(band).band; }
    Band &band(BandNumber band) { return slot(band).band; }
    const Configuration &configuration() const { return configuration_; }
    Configuration &configuration() { return configuration_; }

private:
    struct BandSlot {
        Band band;
        std::unique_ptr<SecondTimer> timer;
        std::unique_ptr<MarkWait> markWait;
        bool markShowing = false;
        std::deque<std::function<void()>> held;
    };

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

} // namespace mirutana
