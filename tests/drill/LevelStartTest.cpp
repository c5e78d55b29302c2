/*
 * Tests Drill::startLevel: it writes a header and a start line to the record file and to the copy,
 * then shows the first problem. When a write fails the floppy message shows and the menu stays,
 * yet the level and start time set before the write are kept. A new start also forgets the old
 * set, and StartMoment checks whether the start time is read before or after the start line.
 */
#include "DrillHarness.h"

#include "drill/FloppyMessage.h"

namespace mirutana::testing {
namespace {

using LevelStartTest = DrillHarness;
namespace fs = std::filesystem;

// The start line gives the level in two digits and the time as hh:mm:ss.
TEST_F(LevelStartTest, WritesTheStartLineAndShowsTheFirstProblem) {
    ASSERT_TRUE(signIn(2, "さくら"));
    clock.set(9, 5, 40);
    startLevel(2, 5);

    EXPECT_EQ(state(2).level(), 5);
    const std::vector<std::string> lines{"ミルタナ 'さくら'", "レベル05,'スタート','09:05:40'"};
    EXPECT_EQ(recordLines(recordPath(2)), lines);
    EXPECT_EQ(recordLines(copyPath(2)), lines);
    EXPECT_EQ(question(2), 1);
    EXPECT_NE(storedAnswer(2), 0.0f);
    EXPECT_TRUE(band(2).workControls);
    EXPECT_FALSE(shown(2, drill::DrillView::Panel::LevelMenu));
    // Nothing of the other bands moved.
    EXPECT_FALSE(band(1).workControls);
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::LevelMenu));
    EXPECT_EQ(question(1), 0);
}

// With no copy folder only the record file is written, and moving the rec folder away makes that
// write fail.
TEST_F(LevelStartTest, MissingFloppyKeepsTheMenuUntilTheDiskIsBack) {
    ASSERT_TRUE(signIn(1, "a"));
    drill.configuration().copyFolder = "";
    fs::rename(tmp.path() / "rec", tmp.path() / "away");
    clock.set(10, 0, 0, 600);
    startLevel(1, 4);

    EXPECT_EQ(view.messages, std::vector<std::string>{drill::FloppyMessage::kText});
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::LevelMenu));
    EXPECT_FALSE(band(1).workControls);
    EXPECT_TRUE(band(1).cards.empty()); // no problem shown
    EXPECT_EQ(question(1), 0);
    // What came before the line stays.
    EXPECT_EQ(state(1).level(), 4);
    // 10:00:00.600 gave this start time in seconds of the day, kept though the start failed.
    EXPECT_EQ(state(1).startTime(), 36001);

    fs::rename(tmp.path() / "away", tmp.path() / "rec");
    startLevel(1, 4);
    // Still one message: the start that worked added none.
    EXPECT_EQ(view.messages.size(), 1u);
    EXPECT_FALSE(shown(1, drill::DrillView::Panel::LevelMenu));
    // The line shows the time without its milliseconds.
    EXPECT_EQ(recordLines(recordPath(1)).back(), "レベル04,'スタート','10:00:00'");
}

// The record file already has both lines, yet the failed copy keeps the band at its menu.
TEST_F(LevelStartTest, CopyFailureLeavesTheStartLineInTheRecord) {
    ASSERT_TRUE(signIn(1, "a"));
    fs::remove_all(tmp.path() / "copy");
    startLevel(1, 1);
    EXPECT_EQ(view.messages, std::vector<std::string>{drill::FloppyMessage::kText});
    EXPECT_EQ(recordLines(recordPath(1)).size(), 2u);
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::LevelMenu));
}

// A wrong then a right answer leaves problem 1 with attempts, which the new level must drop.
TEST_F(LevelStartTest, NewSetForgetsTheOldOne) {
    ASSERT_TRUE(signIn(3, "a", 5));
    startLevel(3, 2);
    answer(3, wrongText(3));
    answer(3, rightText(3));
    ASSERT_EQ(question(3), 2);
    drill.backToMenu(n(3));
    startLevel(3, 6);
    EXPECT_EQ(question(3), 1);
    EXPECT_EQ(attempts(3, 1), 0);
    EXPECT_EQ(result(3, 1), rules::ProblemResult::Open);
    // The new card's score line has level 6, question 1 and no marks.
    EXPECT_EQ(band(3).cards.back().scoreLine, "レベル 6 ( 1)  せいせき：");
}

// A clock that moves one second on at every reading, so the order of the
// readings shows in their values.
class TickingClock final : public drill::Clock {
public:
    // Advances before reading, so each reading is one second after the one before it.
    drill::ClockReading now() const override {
        clock_.advance(1);
        return clock_.now();
    }
    mutable FakeClock clock_;
};

class StartMoment : public ::testing::TestWithParam<int> {};

// Level 1 starts its clock after the start line is written, levels 2 to 10
// before it.
TEST_P(StartMoment, ClockStartsBeforeOrAfterTheStartLine) {
    // Its own objects instead of the harness, so the drill reads the ticking clock.
    const int level = GetParam();
    TempFolder tmp;
    platform::QtFileSystem files(folderIn(tmp, "data"), folderIn(tmp, "exe"));
    TickingClock clock;
    FakeView view;
    ScriptedRandom random;
    FakeTimers timers(clock);
    drill::Drill drill(view, clock, random, files, timers);
    // No copy folder is set, so only the record file is written.
    drill.configuration().recordDrive = tmp.path().string() + "/";
    view.at(1).name = "a";
    const drill::BandNumber one(1);
    drill.signIn(one);

    drill.startLevel(one, level);
    const auto lines = recordLines(files.nativePath(drill.band(one).recordPaths().record));
    ASSERT_EQ(lines.size(), 2u);
    char number[8];
    std::snprintf(number, sizeof number, "%02d", level);
    const std::string prefix = std::string("レベル") + number + ",'スタート','";
    ASSERT_EQ(lines[1].substr(0, prefix.size()), prefix);
    // Takes the hh:mm:ss after the prefix and turns it into seconds of the day, the unit startTime
    // is compared in.
    const std::string time = lines[1].substr(prefix.size(), 8);
    const int lineSeconds =
        std::stoi(time.substr(0, 2)) * 3600 + std::stoi(time.substr(3, 2)) * 60 + std::stoi(time.substr(6, 2));
    // Level 1's start time must be later than the line's time, every other level's earlier.
    if (level == 1)
        EXPECT_GT(drill.band(one).startTime(), lineSeconds);
    else
        EXPECT_LT(drill.band(one).startTime(), lineSeconds);
}

// Range(1, 11) gives levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Levels, StartMoment, ::testing::Range(1, 11));

} // namespace
} // namespace mirutana::testing
