#include "CanvasPicture.h"
#include "drill/FloppyMessage.h"
#include "fakes/TempFolder.h"
#include "look/DrillLook.h"
#include "reliability/WindowHarness.h"
#include "ui/AnswerBox.h"
#include "ui/CanvasWidget.h"
#include "ui/LookQt.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace mirutana::testing {
namespace {

namespace fs = std::filesystem;

// Pupils at the real window bound to the drill, with its records in a
// temporary folder.
class PupilFlow : public ::testing::Test {
protected:
    explicit PupilFlow(bool timersAtOnce = true)
        : w(tmp.path(), std::nullopt, {2026, 6, 15, 9, 0, 0, 0}, timersAtOnce) {}

    std::string member(const char *control, int band) { return WindowHarness::member(control, band - 1); }
    bool shown(const char *control, int band) { return w.shown(member(control, band)); }
    std::string fileOf(int band) { return TempFolder::readBytes(w.recordFile(band)); }

    TempFolder tmp;
    WindowHarness w;
};

TEST_F(PupilFlow, SignInWithoutTheFolderShowsTheFloppyMessageUntilItIsThere) {
    fs::remove_all(tmp.path() / "rec");
    w.signIn(2, "たろう");
    ASSERT_EQ(w.messages, std::vector<std::string>{drill::FloppyMessage::kText});
    EXPECT_EQ(w.titles, std::vector<std::string>{"ミルタナ"});
    EXPECT_TRUE(shown("signInPanel", 2));

    fs::create_directories(tmp.path() / "rec");
    w.click(member("startButton", 2));
    EXPECT_EQ(w.messages.size(), 1u);
    EXPECT_FALSE(shown("signInPanel", 2));
    EXPECT_TRUE(shown("levelMenu", 2));
    EXPECT_TRUE(shown("signInPanel", 1)); // the other bands wait for their pupils
}

TEST_F(PupilFlow, EmptyAnswerAsksForOne) {
    w.signIn(3, "はな");
    w.startLevel(3, 10);
    EXPECT_TRUE(shown("answerBox", 3));
    w.click(member("checkButton", 3));
    EXPECT_EQ(w.messages, std::vector<std::string>{"こたえをタイプしてください。"});
    EXPECT_TRUE(w.state(3).currentProblem().attempts().empty());
}

// A set of five with ○, △, ×, ○ and a fifth problem wrong three times, which
// brings a sixth; its right answer ends the set under the "おわり" banner.
TEST_F(PupilFlow, ProlongedSetEndsWithTheBanner) {
    w.signIn(2, "じろう", 5);
    w.startLevel(2, 4);
    w.answer(2, w.rightText(2));
    w.answer(2, w.wrongText(2));
    EXPECT_EQ(w.answerBox(2), "");
    w.click(member("previousAnswerButton", 2));
    EXPECT_EQ(w.answerBox(2), w.wrongText(2));
    w.answer(2, w.rightText(2));
    for (int i = 0; i < 3; ++i) w.answer(2, w.wrongText(2));
    w.answer(2, w.rightText(2));
    for (int i = 0; i < 3; ++i) w.answer(2, w.wrongText(2));
    EXPECT_FALSE(shown("endBanner", 2));
    EXPECT_EQ(w.question(2), 6);
    w.answer(2, w.rightText(2));

    EXPECT_TRUE(shown("endBanner", 2));
    EXPECT_EQ(w.find<QLabel>(member("endBannerCaption", 2))->text(), "出題数(6) ○○○×××");
    w.click(member("endBannerMenuButton", 2));
    EXPECT_TRUE(shown("levelMenu", 2));
    EXPECT_EQ(w.state(2).wrongCount(), 0);
    EXPECT_EQ(TempFolder::readBytes(w.copyFile(2)), fileOf(2));
}

// Bands 1 and 3 at work side by side: each one's controls act on it alone.
TEST_F(PupilFlow, InterleavedBandsKeepToThemselves) {
    w.signIn(1, "いち");
    w.clock.advance(60);
    w.signIn(3, "さん");
    w.startLevel(1, 5);
    w.startLevel(3, 9);

    w.type(1, "12");
    w.answer(3, w.wrongText(3));
    EXPECT_EQ(w.answerBox(1), "12");
    EXPECT_EQ(w.answerBox(3), "");

    w.menu(1);
    EXPECT_TRUE(shown("levelMenu", 1));
    EXPECT_FALSE(shown("levelMenu", 3));
    EXPECT_TRUE(shown("checkButton", 3));
    EXPECT_EQ(w.state(3).wrongCount(), 1);

    w.answer(3, w.rightText(3));
    EXPECT_EQ(w.question(3), 2);
    EXPECT_TRUE(shown("signInPanel", 2)); // band 2 was never used
    const auto one = fileOf(1), three = fileOf(3);
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 3);     // header, start, menu
    EXPECT_EQ(std::count(three.begin(), three.end(), '\n'), 4); // header, start, two answers
}

// The marks' waits on the fake clock.
class MarkInTheWindow : public PupilFlow {
protected:
    MarkInTheWindow() : PupilFlow(false) {
        w.clock.set(10, 0, 0);
        w.signIn(1, "いち");
        w.signIn(2, "に");
        w.startLevel(1, 2);
        w.startLevel(2, 2);
    }
    void pass(double seconds) {
        w.clock.advance(seconds);
        w.timers.fireDue();
    }
    QColor markPixel(int band) {
        const QPoint at = ui::qt(look::bandOrigin(band)) + ui::qt(look::kMarkAt) + QPoint(look::kMarkSquare / 2, 4);
        QColor reddest = Qt::white;
        const CanvasPicture drawn(w.window);
        for (int dx = -8; dx <= 8; ++dx)
            for (int dy = 0; dy <= 16; ++dy) {
                const QColor c = drawn.pixel(at.x() + dx, at.y() + dy);
                if (c.red() > 200 && c.green() < 80) reddest = c;
            }
        return reddest;
    }
};

// While band 1's mark shows, band 2's presses show at once and its check
// gets its own mark; band 1's presses, keys typed into its box included,
// are carried out when its mark goes, in order.
TEST_F(MarkInTheWindow, TwoBandsWorkAtOnce) {
    const std::string right1 = w.rightText(1);
    w.answer(1, right1);
    ASSERT_TRUE(w.drill.markShowing(drill::BandNumber(1)));
    EXPECT_NE(markPixel(1), QColor(Qt::white)) << "the mark shows in red";

    w.type(2, "3.");
    EXPECT_EQ(w.answerBox(2), "3.");
    w.answer(2, w.wrongText(2));
    EXPECT_TRUE(w.drill.markShowing(drill::BandNumber(2)));
    EXPECT_EQ(w.question(1), 1);

    w.type(1, "4");
    auto *box1 = w.find<ui::AnswerBox>(member("answerBox", 1));
    box1->setFocus();
    QTest::keyClicks(box1, "5");
    EXPECT_EQ(w.answerBox(1), right1);

    pass(2);
    EXPECT_FALSE(w.drill.markShowing(drill::BandNumber(1)));
    EXPECT_FALSE(w.drill.markShowing(drill::BandNumber(2)));
    EXPECT_EQ(markPixel(1), QColor(Qt::white));
    EXPECT_EQ(w.question(1), 2);
    EXPECT_EQ(w.answerBox(1), "45");
    EXPECT_EQ(w.question(2), 1);
    EXPECT_EQ(w.answerBox(2), "");
}

} // namespace
} // namespace mirutana::testing
