/*
 * Tests starting a level in one band after signIn. On success the band becomes current and its
 * level is stored. A start line with the two-digit level and the time is appended to both the
 * record file and its copy. The question table is emptied and the first problem is shown. The
 * failure cases remove or rename folders so that writing fails, then check what was already set,
 * what stays on screen, and that a later retry succeeds. The last suite uses a clock that ticks at
 * every reading to show whether BandStartTime is read before or after the start line's time.
 */
#include "DrillHarness.h"

#include "bands/FloppyMessage.h"

namespace mirutana::testing {
namespace {

using LevelStartTest = DrillHarness;
namespace fs = std::filesystem;

TEST_F(LevelStartTest, WritesTheStartLineAndShowsTheFirstProblem) {
    ASSERT_TRUE(signIn(2, "さくら"));
    // This time appears in the start line as '09:05:40'.
    clock.set(9, 5, 40);
    startLevel(2, 5);

    EXPECT_EQ(state().CurrentBand, 2);
    EXPECT_EQ(state().BandLevel[2], 5);
    // The first line comes from the sign-in, and the second is the start line with level 5 written
    // as "05".
    const std::vector<std::string> lines{"ミルタナ 'さくら'", "レベル05,'スタート','09:05:40'"};
    EXPECT_EQ(recordLines(recordPath(2)), lines);
    EXPECT_EQ(recordLines(copyPath(2)), lines);
    EXPECT_EQ(question(2), 1);
    // A nonzero stored answer shows that a first problem was drawn.
    EXPECT_NE(storedAnswer(2), 0.0f);
    EXPECT_TRUE(band(2).workControls);
    EXPECT_FALSE(screen.panelShown(2, MainScreen::Panel::LevelMenu));
    // Nothing of the other bands moved.
    EXPECT_FALSE(band(1).workControls);
    EXPECT_TRUE(screen.panelShown(1, MainScreen::Panel::LevelMenu));
    EXPECT_EQ(question(1), 0);
}

TEST_F(LevelStartTest, LeavesTheCanvasWhiteAndTransparentWhenTheLineFails) {
    ASSERT_TRUE(signIn(1, "a"));
    // Without the rec folder the start line cannot be written, and the canvas stays in its white,
    // transparent state.
    fs::remove_all(tmp.path() / "rec");
    startLevel(1, 3);
    EXPECT_EQ(screen.canvasFake.pen, colors::kWhite);
    EXPECT_EQ(screen.canvasFake.fill, colors::kWhite);
    EXPECT_EQ(screen.canvasFake.fillStyle, Canvas::FillStyle::Transparent);
}

TEST_F(LevelStartTest, EmptiesTheTableUpToEntry200Only) {
    ASSERT_TRUE(signIn(1, "a"));
    // Every mark from 1 to 1000 is set to 7, so the assertions below show that the start clears
    // exactly entries 1 to 200.
    for (int k = 1; k <= 1000; ++k) state().mark(1, k) = 7;
    startLevel(1, 2);
    EXPECT_EQ(question(1), 1);
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 0);
    EXPECT_EQ(entry(1, 5, BandState::ResultCode), 0);
    EXPECT_EQ(state().mark(1, 200), 0);
    EXPECT_EQ(state().mark(1, 201), 7);
    EXPECT_EQ(state().mark(1, 1000), 7);
}

TEST_F(LevelStartTest, MissingFloppyKeepsTheMenuUntilTheDiskIsBack) {
    ASSERT_TRUE(signIn(1, "a"));
    state().CopyFolder = "";
    fs::rename(tmp.path() / "rec", tmp.path() / "away");
    // Making the copy folder empty and moving rec away makes the start line fail at the record
    // file itself.
    clock.set(10, 0, 0, 600);
    startLevel(1, 4);

    EXPECT_EQ(screen.messages, std::vector<std::string>{FloppyMessage::kText});
    EXPECT_TRUE(screen.panelShown(1, MainScreen::Panel::LevelMenu));
    EXPECT_FALSE(band(1).workControls);
    EXPECT_TRUE(screen.canvasFake.texts.empty()); // no problem drawn
    EXPECT_EQ(question(1), 0);
    // What came before the line stays.
    EXPECT_EQ(state().CurrentBand, 1);
    EXPECT_EQ(state().BandLevel[1], 4);
    // The start time is stored before the line is attempted, so it survives the failure.
    EXPECT_EQ(state().BandStartTime[1], 36001);

    // With the folder back, the same start succeeds without a second message, and its line shows
    // the clock's 10:00:00.
    fs::rename(tmp.path() / "away", tmp.path() / "rec");
    startLevel(1, 4);
    EXPECT_EQ(screen.messages.size(), 1u);
    EXPECT_FALSE(screen.panelShown(1, MainScreen::Panel::LevelMenu));
    EXPECT_EQ(recordLines(recordPath(1)).back(), "レベル04,'スタート','10:00:00'");
}

// Only the copy fails here: the record already holds its two lines (sign-in and start), yet the
// message shows and the menu stays.
TEST_F(LevelStartTest, CopyFailureLeavesTheStartLineInTheRecord) {
    ASSERT_TRUE(signIn(1, "a"));
    fs::remove_all(tmp.path() / "copy");
    startLevel(1, 1);
    EXPECT_EQ(screen.messages, std::vector<std::string>{FloppyMessage::kText});
    EXPECT_EQ(recordLines(recordPath(1)).size(), 2u);
    EXPECT_TRUE(screen.panelShown(1, MainScreen::Panel::LevelMenu));
}

TEST_F(LevelStartTest, NewSetForgetsTheOldOne) {
    ASSERT_TRUE(signIn(3, "a", 5));
    startLevel(3, 2);
    answer(3, wrongText(3));
    answer(3, rightText(3));
    ASSERT_EQ(question(3), 2);
    drill.Command18_Click(2);
    startLevel(3, 6);
    EXPECT_EQ(question(3), 1);
    EXPECT_EQ(entry(3, 1, BandState::AttemptCount), 0);
    EXPECT_EQ(entry(3, 1, BandState::ResultCode), 0);
    // The third-last text drawn is the header of the new set, for level 6 at question 1.
    EXPECT_EQ(screen.canvasFake.texts[screen.canvasFake.texts.size() - 3].text, "レベル 6 ( 1)  せいせき：");
}

// A clock that moves one second on at every reading, so the order of the
// readings shows in their values.
class TickingClock final : public Clock {
public:
    // now() is const, so it advances the mutable inner clock; each reading is one second later
    // than the one before.
    ClockReading now() const override {
        clock_.advance(1);
        return clock_.now();
    }
    // FakeScreen is given this same inner clock, so the screen reads it without making it tick.
    mutable FakeClock clock_;
};

class StartMoment : public ::testing::TestWithParam<int> {};

// Level 1 starts its clock after the start line is written, levels 2 to 10
// before it.
TEST_P(StartMoment, ClockStartsBeforeOrAfterTheStartLine) {
    const int level = GetParam();
    TempFolder tmp;
    QtFileSystem files(folderIn(tmp, "data"), folderIn(tmp, "exe"));
    TickingClock clock;
    FakeScreen screen(&clock.clock_);
    ScriptedRandom random;
    Drill drill(screen, clock, random, files);
    drill.state().RecordDrive = tmp.path().string() + "/";
    screen.at(1).name = "a";
    // Band 1 is signed in with the name "a", which writes the record's first line; after the level
    // start exactly two lines are expected.
    drill.Command19_Click(0);

    drill.LevelButton_Click(level, 0);
    const auto lines = recordLines(files.nativePath(drill.state().BandRecordPath[1]));
    ASSERT_EQ(lines.size(), 2u);
    char number[8];
    std::snprintf(number, sizeof number, "%02d", level);
    const std::string prefix = std::string("レベル") + number + ",'スタート','";
    ASSERT_EQ(lines[1].substr(0, prefix.size()), prefix);
    const std::string time = lines[1].substr(prefix.size(), 8);
    // Turns "hh:mm:ss" into seconds; for example "09:05:40" gives 9*3600 + 5*60 + 40 = 32740.
    const int lineSeconds =
        std::stoi(time.substr(0, 2)) * 3600 + std::stoi(time.substr(3, 2)) * 60 + std::stoi(time.substr(6, 2));
    // Because every reading adds a second, a stored start time greater than the line's time means
    // the clock was read after the line was written.
    if (level == 1)
        EXPECT_GT(drill.state().BandStartTime[1], lineSeconds);
    else
        EXPECT_LT(drill.state().BandStartTime[1], lineSeconds);
}

// Range(1, 11) gives levels 1 to 10, since the end is excluded.
INSTANTIATE_TEST_SUITE_P(Levels, StartMoment, ::testing::Range(1, 11));

} // namespace
} // namespace mirutana::testing
