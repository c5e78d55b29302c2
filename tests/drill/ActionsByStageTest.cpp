#include "drill/Drill.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTimers.h"
#include "fakes/FakeView.h"
#include "fakes/MemoryFiles.h"
#include "fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mirutana::testing {
namespace {

using Panel = drill::DrillView::Panel;

// The drill of three bands on fakes alone (files in memory), with marks
// that wait for the fake clock, so that a test can act while one shows.
struct World {
    World() : timers(clock, false), drill(view, clock, random, files, timers) {
        drill.startUp();
        drill.configuration().recordDrive = "A:\\";
        drill.configuration().copyFolder = "C:\\kiroku\\";
        view.at(1).name = "さくら";
        view.at(1).setSize = 5;
    }

    // The answer as the shortest decimal text, from the factors.
    std::string rightText() const {
        const drill::Problem &p = drill.band(one).currentProblem();
        std::string digits = std::to_string(static_cast<long long>(p.firstFactor()) * p.secondFactor());
        const auto places = static_cast<std::size_t>(p.decimals());
        if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
        std::string text = digits.substr(0, digits.size() - places);
        std::string fraction = digits.substr(digits.size() - places);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        return fraction.empty() ? text : text + "." + fraction;
    }
    void check(const std::string &typed) {
        view.at(1).answer = typed;
        drill.check(one);
    }
    void markGoes() {
        clock.advance(2);
        timers.fireDue();
    }
    void answer(const std::string &typed) {
        check(typed);
        markGoes();
    }
    void perfectSet() {
        for (int q = 0; q < 5; ++q) answer(rightText());
    }

    // Everything the band shows and keeps, and every file's bytes.
    std::string seen() const {
        const FakeView::Band &v = view.at(one);
        std::string all;
        for (const auto &[panel, shown] : v.panels)
            all += std::to_string(static_cast<int>(panel)) + (shown ? "+" : "-");
        all += "|" + std::to_string(v.workControls) + v.answer + "|" + std::to_string(v.highlighted) +
               std::to_string(v.nameFocused) + std::to_string(v.cards.size()) + v.mark +
               std::to_string(v.marks.size()) + v.caption + std::to_string(view.beeps) +
               std::to_string(view.messages.size());
        const drill::Band &band = drill.band(one);
        all += "|" + std::to_string(static_cast<int>(band.stage())) + std::to_string(band.problemNumber()) +
               std::to_string(band.wrongCount()) + band.previousAnswer();
        if (band.problemNumber() > 0) all += std::to_string(band.currentProblem().attempts().size());
        for (const auto &[path, bytes] : files.files) all += "|" + path + ":" + bytes;
        return all;
    }

    const drill::BandNumber one{1};
    FakeView view;
    FakeClock clock;
    FakeTimers timers;
    ScriptedRandom random;
    MemoryFiles files;
    drill::Drill drill;
};

struct Action {
    const char *name;
    std::function<void(World &)> run;
};

struct Stage {
    const char *name;
    std::function<void(World &)> reach;
    bool markShows; // the mark of the stage's last check still shows
};

// Every action of a band against every stage the band can be in: only
// what the stage allows changes anything, so no front end can have a line
// written out of place.
TEST(ActionsByStage, OnlyWhatTheBandsStageAllowsIsTaken) {
    const std::vector<Action> actions = {
        {"スタート", [](World &w) { w.drill.signIn(w.one); }},
        {"sign-in panel", [](World &w) { w.drill.clickSignInPanel(w.one); }},
        {"level 3", [](World &w) { w.drill.startLevel(w.one, 3); }},
        {"digit", [](World &w) { w.drill.pressDigit(w.one, 5); }},
        {"point", [](World &w) { w.drill.pressPoint(w.one); }},
        {"けす", [](World &w) { w.drill.clearAnswer(w.one); }},
        {"answer box", [](World &w) { w.drill.clickAnswerBox(w.one); }},
        {"typed 5", [](World &w) { w.drill.typeKey(w.one, drill::TypedKey::typing("5"), drill::KeyEditing::ByDrill); }},
        {"backspace",
         [](World &w) { w.drill.typeKey(w.one, drill::TypedKey::backspace(), drill::KeyEditing::ByDrill); }},
        {"ﾁｪｯｸ", [](World &w) { w.drill.check(w.one); }},
        {"前解答", [](World &w) { w.drill.recallPreviousAnswer(w.one); }},
        {"メニュー", [](World &w) { w.drill.backToMenu(w.one); }},
        {"おわり's メニュー", [](World &w) { w.drill.closeEndBanner(w.one); }},
        {"全問正解's メニュー", [](World &w) { w.drill.closePerfectBanner(w.one); }},
    };
    const auto signIn = [](World &w) { w.drill.signIn(w.one); };
    const auto level = [signIn](World &w) {
        signIn(w);
        w.drill.startLevel(w.one, 1);
    };
    // The set's return line cannot be written: the banner lies over the work.
    const auto returnFails = [level](World &w) {
        level(w);
        for (int q = 0; q < 4; ++q) w.answer(w.rightText());
        w.check(w.rightText());
        w.files.failing = true;
        w.markGoes();
        w.files.failing = false;
    };
    const std::vector<Stage> stages = {
        {"signed out", [](World &) {}, false},
        {"sign-in failed",
         [](World &w) {
             w.files.failing = true;
             w.drill.signIn(w.one);
             w.files.failing = false;
         },
         false},
        {"at the menu after the sign-in", signIn, false},
        {"level start failed",
         [signIn](World &w) {
             signIn(w);
             w.files.failing = true;
             w.drill.startLevel(w.one, 1);
             w.files.failing = false;
         },
         false},
        {"a problem shown", level, false},
        {"after a wrong answer",
         [level](World &w) {
             level(w);
             w.answer("7777");
         },
         false},
        {"mark of a wrong answer",
         [level](World &w) {
             level(w);
             w.check("7777");
         },
         true},
        {"mark of the set's last answer",
         [level](World &w) {
             level(w);
             for (int q = 0; q < 4; ++q) w.answer(w.rightText());
             w.check(w.rightText());
         },
         true},
        {"全問正解 over the menu",
         [level](World &w) {
             level(w);
             w.perfectSet();
         },
         false},
        {"おわり over the menu",
         [level](World &w) {
             level(w);
             w.answer("7777");
             w.perfectSet();
         },
         false},
        {"at the menu after a banner",
         [level](World &w) {
             level(w);
             w.perfectSet();
             w.drill.closePerfectBanner(w.one);
         },
         false},
        {"at the menu after メニュー",
         [level](World &w) {
             level(w);
             w.answer(w.rightText());
             w.drill.backToMenu(w.one);
         },
         false},
        {"全問正解 over the work", returnFails, false},
        {"the work after a set",
         [returnFails](World &w) {
             returnFails(w);
             w.drill.closePerfectBanner(w.one);
         },
         false},
    };
    // What each stage does with each action, in the order of the actions
    // above (0 スタート, 1 sign-in panel, 2 level, 3-10 digit, point, けす,
    // box, typed, backspace, ﾁｪｯｸ, 前解答, 11 メニュー, 12-13 the banners'
    // メニュー): T taken at once, - refused, H held behind the mark and taken
    // as it goes.
    const std::vector<const char *> expected = {
        "TT------------", // signed out
        "TT------------", // sign-in failed
        "--T-----------", // at the menu after the sign-in
        "--T-----------", // level start failed
        "---TTTTTTTTT--", // a problem shown
        "---TTTTTTTTT--", // after a wrong answer
        "---HHHHHHHHH--", // mark of a wrong answer
        "--------------", // mark of the set's last answer
        "-------------T", // 全問正解 over the menu
        "------------T-", // おわり over the menu
        "--T-----------", // at the menu after a banner
        "--T-----------", // at the menu after メニュー
        "-------------T", // 全問正解 over the work
        "-----------T--", // the work after a set
    };
    ASSERT_EQ(expected.size(), stages.size());
    for (std::size_t s = 0; s < stages.size(); ++s) {
        ASSERT_EQ(std::string(expected[s]).size(), actions.size()) << stages[s].name;
        for (std::size_t a = 0; a < actions.size(); ++a) {
            SCOPED_TRACE(::testing::Message() << stages[s].name << ": " << actions[a].name);
            // The box holds a text, and shows neither focus nor colour, so
            // that every taken action changes something.
            const auto reach = [&](World &w) {
                stages[s].reach(w);
                w.view.at(1).answer = "3";
                w.view.at(1).highlighted = false;
                w.view.at(1).nameFocused = false;
            };
            const auto after = [&](World &w) {
                if (stages[s].markShows) w.markGoes();
            };
            // With the action, without it, and with it after the mark.
            auto acting = std::make_unique<World>();
            reach(*acting);
            const std::string before = acting->seen();
            actions[a].run(*acting);
            const std::string now = acting->seen();
            after(*acting);
            auto resting = std::make_unique<World>();
            reach(*resting);
            after(*resting);
            auto late = std::make_unique<World>();
            reach(*late);
            after(*late);
            actions[a].run(*late);

            switch (expected[s][a]) {
            case 'T':
                EXPECT_NE(now, before);
                break;
            case 'H':
                EXPECT_EQ(now, before);
                EXPECT_EQ(acting->seen(), late->seen());
                break;
            default:
                EXPECT_EQ(now, before);
                EXPECT_EQ(acting->seen(), resting->seen());
                break;
            }
        }
    }
}

} // namespace
} // namespace mirutana::testing
