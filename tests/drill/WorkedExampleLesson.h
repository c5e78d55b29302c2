#pragma once

#include "drill/Drill.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTimers.h"
#include "fakes/FakeView.h"
#include "fakes/ScriptedRandom.h"

#include <string>

namespace mirutana::testing {

// The worked example's lesson on the whole drill with fake view, clock,
// timers and random source, writing through the given file system: さくら
// signs in on 15 June at 09:05:27 with a set of five, does level 1 with the
// third problem wrong once, and after one problem of level 2 leaves by the
// menu button. The marks' waits take no time.
class WorkedExampleLesson {
public:
    explicit WorkedExampleLesson(drill::FileSystem &files) : drill(view, clock, random, files, timers) {}

    // Reads RECDRV.DAT beside the executable, as the program does at start.
    void startUp() { drill.startUp(); }

    void play() {
        clock.set(9, 5, 27);
        view.at(1).name = "さくら";
        view.at(1).setSize = 5;
        drill.signIn(one);

        clock.set(9, 5, 40);
        drill.startLevel(one, 1);
        check(9, 5, 48, "1.2");
        check(9, 5, 59, "2.8");
        check(9, 6, 13, "5.6");
        check(9, 6, 20, "5.4");
        check(9, 6, 27, "2.7");
        check(9, 6, 33, "1.5");
        endBannerCaption = view.at(1).caption;
        endBannerShown = view.panelShown(one, drill::DrillView::Panel::EndBanner);
        drill.closeEndBanner(one);

        clock.set(9, 6, 41);
        drill.startLevel(one, 2);
        check(9, 6, 53, "25.2");
        clock.set(9, 6, 58);
        drill.backToMenu(one);
    }

    FakeClock clock{{2026, 6, 15, 9, 0, 0, 0}};
    FakeView view;
    FakeTimers timers{clock};
    ScriptedRandom random{{ScriptedRandom::drawing(4, 1, 9), ScriptedRandom::drawing(3, 2, 8),      // 0.4 X 3
                           ScriptedRandom::drawing(7, 1, 9), ScriptedRandom::drawing(4, 2, 8),      // 0.7 X 4
                           ScriptedRandom::drawing(9, 1, 9), ScriptedRandom::drawing(6, 2, 8),      // 0.9 X 6
                           ScriptedRandom::drawing(3, 1, 9), ScriptedRandom::drawing(9, 2, 8),      // 0.3 X 9
                           ScriptedRandom::drawing(5, 1, 9), ScriptedRandom::drawing(3, 2, 8),      // 0.5 X 3
                           ScriptedRandom::drawing(36, 11, 89), ScriptedRandom::drawing(7, 2, 8)}}; // 3.6 X 7
    drill::Drill drill;
    const drill::BandNumber one{1};

    // What the end of the level-1 set showed.
    bool endBannerShown = false;
    std::string endBannerCaption;

private:
    void check(int hour, int minute, int second, const std::string &text) {
        clock.set(hour, minute, second);
        drill.clearAnswer(one);
        for (const char c : text) c == '.' ? drill.pressPoint(one) : drill.pressDigit(one, c - '0');
        drill.check(one);
    }
};

} // namespace mirutana::testing
