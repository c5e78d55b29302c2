#include "fakes/WorkedExample.h"
#include "DrillHarness.h"

namespace mirutana::testing {
namespace {

// The worked example's twelve lines as Windows-31J bytes with CR LF, the
// fixture that the web edition's test expects as well.
const std::string kWorkedExampleBytes = fileBytes(MIRUTANA_FIXTURES_DIR "/worked-example.REC").value_or("");

// さくら signs in on 15 June at 09:05:27 with a set of five and a copy
// folder, does level 1 with the third problem wrong once, and after one
// problem of level 2 leaves by the menu button. The marks' waits take no
// time.
TEST(WorkedExample, RecordAndCopyFileByteForByte) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "rec");
    std::filesystem::create_directories(tmp.path() / "kiroku");
    QtFileSystem files(folderIn(tmp, "data"), folderIn(tmp, "exe"));
    FakeClock clock({2026, 6, 15, 9, 0, 0, 0});
    FakeView view;
    FakeTimers timers(clock);
    using R = ScriptedRandom;
    ScriptedRandom random({R::drawing(4, 1, 9), R::drawing(3, 2, 8),      // 0.4 X 3
                           R::drawing(7, 1, 9), R::drawing(4, 2, 8),      // 0.7 X 4
                           R::drawing(9, 1, 9), R::drawing(6, 2, 8),      // 0.9 X 6
                           R::drawing(3, 1, 9), R::drawing(9, 2, 8),      // 0.3 X 9
                           R::drawing(5, 1, 9), R::drawing(3, 2, 8),      // 0.5 X 3
                           R::drawing(36, 11, 89), R::drawing(7, 2, 8)}); // 3.6 X 7
    Drill drill(view, clock, random, files, timers);
    drill.startUp();
    drill.configuration().recordDrive = folderIn(tmp, "rec");
    drill.configuration().copyFolder = folderIn(tmp, "kiroku");
    const BandNumber one(1);

    auto type = [&](const std::string &text) {
        drill.clearAnswer(one);
        for (const char c : text) c == '.' ? drill.pressPoint(one) : drill.pressDigit(one, c - '0');
    };
    auto check = [&](int h, int m, int s, const std::string &text) {
        clock.set(h, m, s);
        type(text);
        drill.check(one);
    };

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
    EXPECT_TRUE(view.panelShown(one, DrillView::Panel::EndBanner));
    EXPECT_EQ(view.at(1).caption, "出題数(5) ○○○○×");
    drill.closeEndBanner(one);

    clock.set(9, 6, 41);
    drill.startLevel(one, 2);
    check(9, 6, 53, "25.2");
    clock.set(9, 6, 58);
    drill.backToMenu(one);

    EXPECT_EQ(workedExampleBytes(), kWorkedExampleBytes);
    EXPECT_EQ(drill.band(one).recordPath, folderIn(tmp, "rec") + "さくら_0615_0905.REC");
    EXPECT_EQ(fileBytes(folderIn(tmp, "rec") + "さくら_0615_0905.REC"), kWorkedExampleBytes);
    EXPECT_EQ(fileBytes(folderIn(tmp, "kiroku") + "さくら.dat"), kWorkedExampleBytes);
    EXPECT_EQ(view.beeps, 7);
    EXPECT_TRUE(view.messages.empty());
}

} // namespace
} // namespace mirutana::testing
