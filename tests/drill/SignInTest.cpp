#include "DrillHarness.h"

#include "drill/FloppyMessage.h"

namespace mirutana::testing {
namespace {

using SignInTest = DrillHarness;
namespace fs = std::filesystem;

TEST_F(SignInTest, EmptyNameDoesNothing) {
    EXPECT_FALSE(signIn(1, ""));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(state(1).recordPaths().record, "");
    EXPECT_EQ(state(1).setSize(), 0);
    EXPECT_TRUE(fs::is_empty(tmp.path() / "rec"));
    EXPECT_TRUE(fs::is_empty(tmp.path() / "copy"));
}

TEST_F(SignInTest, StartsBothFilesAndUncoversTheMenu) {
    clock.set(9, 5, 27);
    ASSERT_TRUE(signIn(2, "さくら", 5));

    EXPECT_EQ(state(2).recordPaths().record, folderIn(tmp, "rec") + "さくら_0615_0905.REC");
    EXPECT_EQ(state(2).recordPaths().copy, folderIn(tmp, "copy") + "さくら.dat");
    const std::vector<std::string> header{"ミルタナ 'さくら'"};
    EXPECT_EQ(recordLines(recordPath(2)), header);
    EXPECT_EQ(recordLines(copyPath(2)), header);
    EXPECT_TRUE(shown(2, drill::DrillView::Panel::LevelMenu));
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::SignIn));
    EXPECT_EQ(state(2).setSize(), 5);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(SignInTest, SetSizeComesFromTheOptions) {
    EXPECT_TRUE(signIn(1, "a", 10));
    EXPECT_EQ(state(1).setSize(), 10);
    EXPECT_TRUE(signIn(2, "b", 8));
    EXPECT_EQ(state(2).setSize(), 8);
    // No option selected (the options start with one): the size offered first.
    EXPECT_TRUE(signIn(3, "c", 0));
    EXPECT_EQ(state(3).setSize(), 8);
}

TEST_F(SignInTest, NameOfBlanksIsAName) {
    ASSERT_TRUE(signIn(1, "  "));
    EXPECT_TRUE(fileExists(recordPath(1)));
    EXPECT_EQ(recordLines(recordPath(1)), std::vector<std::string>{"ミルタナ '  '"});
}

TEST_F(SignInTest, WithoutCopyFolderOnlyTheRecordFile) {
    drill.configuration().copyFolder = "";
    ASSERT_TRUE(signIn(1, "たろう"));
    EXPECT_EQ(state(1).recordPaths().copy, "");
    EXPECT_TRUE(fileExists(recordPath(1)));
    EXPECT_TRUE(fs::is_empty(tmp.path() / "copy"));
}

TEST_F(SignInTest, MissingRecordFolderShowsTheFloppyMessageUntilItIsBack) {
    drill.configuration().recordDrive = folderIn(tmp, "floppy");
    EXPECT_FALSE(signIn(1, "たろう", 5));
    EXPECT_EQ(view.messages, std::vector<std::string>{drill::FloppyMessage::kText});
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::SignIn));
    EXPECT_EQ(state(1).setSize(), 0);
    EXPECT_FALSE(fs::exists(tmp.path() / "copy" / "たろう.dat")); // the copy comes after the record

    // The disk goes in a minute later: a new name with the new time.
    fs::create_directories(tmp.path() / "floppy");
    clock.advance(60);
    EXPECT_TRUE(signIn(1, "たろう", 5));
    EXPECT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(state(1).recordPaths().record, folderIn(tmp, "floppy") + "たろう_0615_0906.REC");
    EXPECT_EQ(recordLines(recordPath(1)).size(), 1u);
    EXPECT_EQ(state(1).setSize(), 5);
}

TEST_F(SignInTest, CopyFolderThatCannotBeWrittenLeavesTheRecordStarted) {
    // A copy folder path that runs through a plain file.
    std::ofstream(tmp.path() / "plain") << "x";
    drill.configuration().copyFolder = (tmp.path() / "plain").string() + "/";
    EXPECT_FALSE(signIn(3, "はな"));
    EXPECT_EQ(view.messages, std::vector<std::string>{drill::FloppyMessage::kText});
    EXPECT_TRUE(shown(3, drill::DrillView::Panel::SignIn));
    EXPECT_EQ(recordLines(files.nativePath(folderIn(tmp, "rec") + "はな_0615_0905.REC")),
              std::vector<std::string>{"ミルタナ 'はな'"});
    EXPECT_EQ(state(3).recordPaths().record, ""); // not signed in
}

// Away from Windows a network path names nothing: a missing medium, never
// files with backslashes in their names in the current folder. On Windows it
// is a real path, here to a server that cannot exist (.invalid): missing too.
TEST_F(SignInTest, WindowsNetworkPathIsAMissingMedium) {
#ifdef _WIN32
    drill.configuration().recordDrive = "\\\\mirutana-test.invalid\\kiroku\\";
#else
    drill.configuration().recordDrive = "\\\\fileserver\\kiroku\\";
#endif
    const auto before = std::distance(fs::directory_iterator(fs::current_path()), fs::directory_iterator());
    EXPECT_FALSE(signIn(1, "たろう"));
    EXPECT_EQ(view.messages, std::vector<std::string>{drill::FloppyMessage::kText});
    EXPECT_TRUE(shown(1, drill::DrillView::Panel::SignIn));
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::current_path()), fs::directory_iterator()), before);
}

// A name the record files cannot hold is refused before any file is
// touched, with a message that says what is wrong, naming the characters
// that cannot be used; the floppy message is kept for a missing medium.
TEST_F(SignInTest, NameTheFilesCannotHoldIsToldWhy) {
    const std::string longName(300, 'a');
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"😀", "「😀」は つかえません。ほかの かきかたで 入力してください。"},
        {"𠮷田", "「𠮷」は つかえません。ほかの かきかたで 入力してください。"},
        {"José", "「é」は つかえません。ほかの かきかたで 入力してください。"},
        {"a/b", "「/」は つかえません。ほかの かきかたで 入力してください。"},
        {"what?", "「?」は つかえません。ほかの かきかたで 入力してください。"},
        {"é?é😀", "「é」「?」「😀」は つかえません。ほかの かきかたで 入力してください。"},
        {"..", "この 名前は つかえません。ほかの 名前を 入力してください。"},
        {".", "この 名前は つかえません。ほかの 名前を 入力してください。"},
        {"con", "この 名前は つかえません。ほかの 名前を 入力してください。"},
        {"a\tb", "この 名前は つかえません。ほかの 名前を 入力してください。"},
        {longName, "名前が 長すぎます。みじかくして 入力してください。"},
        // With its _MMDD_hhmm.REC, one byte past 255.
        {std::string(242, 'a'), "名前が 長すぎます。みじかくして 入力してください。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        view.messages.clear();
        EXPECT_FALSE(signIn(1, c.name));
        EXPECT_EQ(view.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(shown(1, drill::DrillView::Panel::SignIn));
        EXPECT_EQ(state(1).stage(), drill::Band::Stage::SignedOut);
        EXPECT_TRUE(fs::is_empty(tmp.path() / "rec"));
        EXPECT_TRUE(fs::is_empty(tmp.path() / "copy"));
    }
    // The longest name that fits is taken.
    view.messages.clear();
    EXPECT_TRUE(signIn(1, std::string(241, 'a')));
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(SignInTest, SameNameInTwoBandsSharesTheLaterCopy) {
    ASSERT_TRUE(signIn(1, "ゆう"));
    clock.advance(60);
    ASSERT_TRUE(signIn(2, "ゆう"));
    EXPECT_NE(state(1).recordPaths().record, state(2).recordPaths().record);
    EXPECT_EQ(state(1).recordPaths().copy, state(2).recordPaths().copy);
    EXPECT_EQ(recordLines(copyPath(2)).size(), 1u); // replaced, not added to
}

} // namespace
} // namespace mirutana::testing
