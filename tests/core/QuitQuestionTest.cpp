/*
 * Tests QuitQuestion::ask on a FakeScreen whose next yes/no reply is scripted. ask returns true
 * only for Yes. It shows exactly one message and leaves every band's panels and answer, the canvas
 * and the beep count as they were.
 */
#include "app/QuitQuestion.h"

#include "fakes/FakeScreen.h"

#include <gtest/gtest.h>

namespace mirutana {
namespace {

using testing::FakeScreen;

struct AnswerCase {
    MainScreen::Reply reply;
    bool ends;
};

class QuitQuestionAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(QuitQuestionAnswer, AsksEveryoneOnceAndEndsOnlyOnYes) {
    FakeScreen screen;
    screen.nextYesNo = GetParam().reply;
    // A copy of the bands taken before asking, compared afterwards.
    const auto before = screen.bands;

    EXPECT_EQ(QuitQuestion(screen).ask(), GetParam().ends);

    ASSERT_EQ(screen.messages.size(), 1u);
    // The two lines of the question are joined by "\r", and the second holds an ideographic space,
    // U+3000.
    EXPECT_EQ(screen.messages[0], "「ミルタナ」を終わります。\r"
                                  "みなさん\u3000おわりましたか？");
    // The question itself touches no band.
    for (int band = 1; band <= 3; ++band) {
        EXPECT_EQ(screen.at(band).panels, before[band - 1].panels);
        EXPECT_EQ(screen.at(band).answer, before[band - 1].answer);
    }
    EXPECT_TRUE(screen.canvasFake.texts.empty());
    EXPECT_EQ(screen.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Replies, QuitQuestionAnswer,
                         ::testing::Values(AnswerCase{MainScreen::Reply::Yes, true},
                                           AnswerCase{MainScreen::Reply::No, false}));

} // namespace
} // namespace mirutana
