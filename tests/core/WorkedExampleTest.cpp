#include "fakes/WorkedExample.h"
#include "DrillHarness.h"
#include "fakes/PauseFreeScreen.h"

namespace mirutana::testing {
namespace {

// さくら signs in on 15 June at 09:05:27 with a set of five and a copy
// folder, does level 1 with the third problem wrong once, and after one
// problem of level 2 leaves by the menu button.
TEST(WorkedExample, RecordAndCopyFileByteForByte) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "rec");
    std::filesystem::create_directories(tmp.path() / "kiroku");
    QtFileSystem files(folderIn(tmp, "data"), folderIn(tmp, "exe"));
    FakeClock clock({2026, 6, 15, 9, 0, 0, 0});
    FakeScreen fake;
    PauseFreeScreen screen(fake, clock);
    using R = ScriptedRandom;
    ScriptedRandom random({R::drawing(4, 1, 9), R::drawing(3, 2, 8),      // 0.4 X 3
                           R::drawing(7, 1, 9), R::drawing(4, 2, 8),      // 0.7 X 4
                           R::drawing(9, 1, 9), R::drawing(6, 2, 8),      // 0.9 X 6
                           R::drawing(3, 1, 9), R::drawing(9, 2, 8),      // 0.3 X 9
                           R::drawing(5, 1, 9), R::drawing(3, 2, 8),      // 0.5 X 3
                           R::drawing(36, 11, 89), R::drawing(7, 2, 8)}); // 3.6 X 7
    Drill drill(screen, clock, random, files);
    drill.StartUp();
    drill.state().RecordDrive = folderIn(tmp, "rec");
    drill.state().CopyFolder = folderIn(tmp, "kiroku");

    auto type = [&](const std::string &text) {
        drill.Command7_Click(0);
        for (const char c : text) c == '.' ? drill.Command11_Click(0) : drill.Command6_Click(c - '0');
    };
    auto check = [&](int h, int m, int s, const std::string &text) {
        clock.set(h, m, s);
        type(text);
        drill.Command5_Click(0);
    };

    clock.set(9, 5, 27);
    fake.at(1).name = "さくら";
    fake.at(1).setSize = 5;
    drill.Command19_Click(0);

    clock.set(9, 5, 40);
    drill.LevelButton_Click(1, 0);
    check(9, 5, 48, "1.2");
    check(9, 5, 59, "2.8");
    check(9, 6, 13, "5.6");
    check(9, 6, 20, "5.4");
    check(9, 6, 27, "2.7");
    check(9, 6, 33, "1.5");
    EXPECT_TRUE(fake.panelShown(1, MainScreen::Panel::EndBanner));
    EXPECT_EQ(fake.at(1).caption, "出題数(5) ○○○○×");
    drill.Command2_Click(0);

    clock.set(9, 6, 41);
    drill.LevelButton_Click(2, 0);
    check(9, 6, 53, "25.2");
    clock.set(9, 6, 58);
    drill.Command18_Click(0);

    const std::string bytes = testing::workedExampleBytes();
    EXPECT_EQ(drill.state().BandRecordPath[1], folderIn(tmp, "rec") + "さくら_0615_0905.REC");
    EXPECT_EQ(fileBytes(folderIn(tmp, "rec") + "さくら_0615_0905.REC"), bytes);
    EXPECT_EQ(fileBytes(folderIn(tmp, "kiroku") + "さくら.dat"), bytes);
    EXPECT_EQ(fake.beeps, 7);
    EXPECT_TRUE(fake.messages.empty());
}

} // namespace
} // namespace mirutana::testing
