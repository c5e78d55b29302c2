#include "Media.h"
#include "RecordShape.h"
#include "WindowHarness.h"
#include "drill/FloppyMessage.h"

#include <gtest/gtest.h>

namespace mirutana::testing {
namespace {

namespace fs = std::filesystem;

// The record folder turns read-only while a pupil works, through the real
// window: the level start says so in a message box, the check and the menu
// button fail without one, and everything works again once the stick is
// writable.
TEST(WindowFault, ReadOnlyRecordFolderInTheMiddleOfTheWork) {
    TempFolder tmp;
    WindowHarness w(tmp.path());
    w.clock.set(9, 5, 27);
    w.signIn(1, "さくら");
    ASSERT_FALSE(w.shown("signInPanel_0"));
    w.startLevel(1, 3);
    w.answer(1, w.rightText(1));
    ASSERT_EQ(w.question(1), 2);
    const RecordShape before = RecordShape::of(w.recordFile(1));

    auto readOnly = std::make_unique<ReadOnlyFolder>(tmp.path() / "rec");
    ASSERT_TRUE(readOnly->active()) << "the folder could not be made read-only";

    const std::string right = w.rightText(1);
    w.answer(1, right);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(w.question(1), 2);
    EXPECT_EQ(w.answerBox(1), right) << "the answer waits in its box";
    w.menu(1);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_FALSE(w.shown("levelMenu_0"));
    EXPECT_TRUE(w.shown("checkButton_0"));

    readOnly.reset();
    w.click("checkButton_0"); // the same answer, pressed again
    EXPECT_EQ(w.question(1), 3);
    w.menu(1);
    EXPECT_TRUE(w.shown("levelMenu_0"));

    readOnly = std::make_unique<ReadOnlyFolder>(tmp.path() / "rec");
    w.startLevel(1, 5);
    EXPECT_EQ(w.messages, std::vector<std::string>{drill::FloppyMessage::kText});
    EXPECT_EQ(w.titles, std::vector<std::string>{"ミルタナ"});
    EXPECT_TRUE(w.shown("levelMenu_0"));
    readOnly.reset();
    w.startLevel(1, 5);
    EXPECT_FALSE(w.shown("levelMenu_0"));
    EXPECT_EQ(w.messages.size(), 1u);

    const RecordShape record = RecordShape::of(w.recordFile(1));
    const RecordShape copy = RecordShape::of(w.copyFile(1));
    EXPECT_TRUE(record.broken.empty()) << ::testing::PrintToString(record.broken);
    EXPECT_TRUE(record.startsWith(before.lines));
    EXPECT_EQ(record.lines.size(), before.lines.size() + 3); // answer, menu, start
    EXPECT_EQ(record.answers(), 2u);
    EXPECT_TRUE(copy.lines == record.lines);
}

} // namespace
} // namespace mirutana::testing
