/*
 * Checks the drill's quit question with a fake screen that answers Yes or No. quit shows one fixed
 * message and ends the drill only on Yes. It leaves each band's panels, answer and cards, and the
 * beep count, as they were.
 */
#include "drill/QuitQuestion.h"

#include "drill/Drill.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTimers.h"
#include "fakes/FakeView.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TempFolder.h"
#include "platform/QtFileSystem.h"

#include <gtest/gtest.h>

namespace mirutana::drill {
namespace {

using testing::FakeView;

struct AnswerCase {
    DrillView::Reply reply;
    bool ends;
};

class QuitQuestionAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(QuitQuestionAnswer, AsksEveryoneOnceAndEndsOnlyOnYes) {
    testing::TempFolder tmp;
    platform::QtFileSystem files(tmp.prefix() + "data/", tmp.prefix() + "exe/");
    testing::FakeClock clock;
    testing::ScriptedRandom random;
    testing::FakeTimers timers(clock);
    FakeView screen;
    Drill drill(screen, clock, random, files, timers);
    screen.nextYesNo = GetParam().reply;
    // Copied before quit so the bands can be compared afterwards.
    const auto before = screen.bands;

    drill.quit();
    EXPECT_EQ(screen.ended, GetParam().ends);

    // Exactly one message appears whatever the reply; No leaves the drill running.
    ASSERT_EQ(screen.messages.size(), 1u);
    // A carriage return breaks the message into two lines.
    EXPECT_EQ(screen.messages[0], "「ミルタナ」を終わります。\r"
                                  "みなさん\u3000おわりましたか？");
    // The question itself touches no band.
    for (int band = 1; band <= 3; ++band) {
        EXPECT_EQ(screen.at(band).panels, before[band - 1].panels);
        EXPECT_EQ(screen.at(band).answer, before[band - 1].answer);
        EXPECT_TRUE(screen.at(band).cards.empty());
    }
    EXPECT_EQ(screen.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Replies, QuitQuestionAnswer,
                         ::testing::Values(AnswerCase{DrillView::Reply::Yes, true},
                                           AnswerCase{DrillView::Reply::No, false}));

} // namespace
} // namespace mirutana::drill
