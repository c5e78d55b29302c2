#include "DrillHarness.h"

#include "checking/AnswerCheck.h"

namespace mirutana::testing {
namespace {

namespace fs = std::filesystem;

// A check meets failing files: it runs again from the opening of the record
// file, at most ten passes, and never writes or counts an attempt twice.
class RetryGuard : public DrillHarness {
protected:
    void SetUp() override {
        ASSERT_TRUE(signIn(1, "a", 5));
        startLevel(1, 2);
        recordBefore = recordLines(recordPath(1)).size();
        copyBefore = recordLines(copyPath(1)).size();
        counted.opens.clear();
    }
    // Makes the copy folder a plain file: nothing can be written under it.
    void breakCopyFolder() {
        fs::rename(tmp.path() / "copy", tmp.path() / "copy-away");
        std::ofstream(tmp.path() / "copy") << "not a folder";
    }
    void mendCopyFolder() {
        fs::remove(tmp.path() / "copy");
        fs::rename(tmp.path() / "copy-away", tmp.path() / "copy");
    }
    std::size_t newRecordLines() { return recordLines(recordPath(1)).size() - recordBefore; }
    std::size_t newCopyLines() { return recordLines(copyPath(1)).size() - copyBefore; }
    int opensOf(const std::string &path) { return counted.opens[path]; }

    std::size_t recordBefore = 0;
    std::size_t copyBefore = 0;
};

TEST_F(RetryGuard, CopyFolderThatCannotBeWrittenCountsTheAttemptOnce) {
    breakCopyFolder();
    const std::string wrong = wrongText(1);
    answer(1, wrong);

    EXPECT_EQ(opensOf(state().BandRecordPath[1]), AnswerCheck::kMaxPasses);
    EXPECT_EQ(opensOf(state().BandCopyPath[1]), AnswerCheck::kMaxPasses);
    EXPECT_EQ(newRecordLines(), 1u);
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(screen.beeps, 0);
    // The attempt counts once, and the problem is not settled.
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 1);
    EXPECT_EQ(entry(1, 1, BandState::FirstAttempt), BandState::kAttemptWrong);
    EXPECT_EQ(entry(1, 1, BandState::ResultCode), 0);
    EXPECT_EQ(state().BandWrongCount[1], 1);
    EXPECT_EQ(state().BandPrevAnswer[1], wrong);
    EXPECT_EQ(question(1), 1);
    EXPECT_EQ(band(1).answer, wrong);

    // The folder is back: pressing again is the second attempt.
    mendCopyFolder();
    const std::string right = rightText(1);
    answer(1, right);
    EXPECT_EQ(newRecordLines(), 2u);
    const auto copy = recordLines(copyPath(1));
    ASSERT_EQ(newCopyLines(), 1u);
    EXPECT_NE(copy.back().find("','" + right + "',○,"), std::string::npos);
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 2);
    EXPECT_EQ(entry(1, 1, BandState::ResultCode), BandState::kRightLater);
    EXPECT_EQ(state().BandWrongCount[1], 1);
    EXPECT_EQ(question(1), 2);
}

TEST_F(RetryGuard, AttemptsStayWithinTheirThreeEntries) {
    answer(1, wrongText(1));
    answer(1, wrongText(1));
    breakCopyFolder();
    answer(1, wrongText(1)); // the third attempt, given up
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 3);
    EXPECT_EQ(question(1), 1);
    answer(1, wrongText(1)); // given up again: still the third
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 3);

    mendCopyFolder();
    answer(1, rightText(1));
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 3);
    EXPECT_EQ(entry(1, 1, BandState::FirstAttempt + 2), BandState::kAttemptRight);
    EXPECT_EQ(entry(1, 1, BandState::ResultCode), BandState::kRightLater);
    EXPECT_EQ(question(1), 2);
    EXPECT_EQ(entry(1, 2, BandState::AttemptCount), 0);
    EXPECT_EQ(state().BandWrongCount[1], 1);
    EXPECT_EQ(newRecordLines(), 5u);
}

TEST_F(RetryGuard, MissingRecordFileLeavesNoTrace) {
    fs::rename(tmp.path() / "rec", tmp.path() / "away");
    state().BandPrevAnswer[1] = "before";
    answer(1, rightText(1));
    EXPECT_EQ(opensOf(state().BandRecordPath[1]), AnswerCheck::kMaxPasses);
    EXPECT_EQ(opensOf(state().BandCopyPath[1]), 0);
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 0);
    EXPECT_EQ(state().BandPrevAnswer[1], "before");
    EXPECT_EQ(question(1), 1);
    EXPECT_TRUE(screen.messages.empty()); // no floppy message from the check
    EXPECT_EQ(screen.beeps, 0);

    // An empty box with the disk out: the record file comes first, so not
    // even the request for an answer shows.
    band(1).answer = "";
    drill.Command5_Click(0);
    EXPECT_TRUE(screen.messages.empty());
}

TEST_F(RetryGuard, LineTheRecordCannotHoldIsTakenBack) {
    // Typed at the keyboard, a character without a Windows-31J code.
    band(1).answer = "1.2😀";
    drill.Command5_Click(0);
    EXPECT_EQ(opensOf(state().BandRecordPath[1]), AnswerCheck::kMaxPasses);
    EXPECT_EQ(newRecordLines(), 0u);
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 0);
    EXPECT_EQ(state().BandPrevAnswer[1], "");
    EXPECT_EQ(state().BandWrongCount[1], 0);
}

TEST_F(RetryGuard, ExceptionsAreFailuresOfThePass) {
    counted.throwingOpens = 3;
    answer(1, wrongText(1));
    EXPECT_EQ(opensOf(state().BandRecordPath[1]), 4);
    EXPECT_EQ(newRecordLines(), 1u);
    EXPECT_EQ(newCopyLines(), 1u);
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 1);
    EXPECT_EQ(screen.beeps, 1);

    counted.throwingOpens = AnswerCheck::kMaxPasses;
    answer(1, wrongText(1));
    EXPECT_EQ(entry(1, 1, BandState::AttemptCount), 1); // nothing reached the record
}

TEST_F(RetryGuard, RetryAfterTheNextProblemDoesNotDrawAnother) {
    // The record file's closing, the check's very last step, fails once.
    answer(1, wrongText(1));
    counted.failingCloses[state().BandRecordPath[1]] = 1;
    answer(1, rightText(1));
    EXPECT_EQ(question(1), 2);
    EXPECT_EQ(opensOf(state().BandRecordPath[1]), 1 + 2);
    EXPECT_EQ(newRecordLines(), 2u);
    EXPECT_EQ(newCopyLines(), 2u);
    EXPECT_EQ(screen.beeps, 2);
    EXPECT_EQ(entry(1, 2, BandState::AttemptCount), 0);
    EXPECT_EQ(state().BandWrongCounted[1], 0); // the new problem is still clean
    EXPECT_EQ(state().BandWrongCount[1], 1);
}

TEST_F(RetryGuard, RetryAfterAThirdWrongAnswerCountsTheNewProblemNot) {
    answer(1, wrongText(1));
    answer(1, wrongText(1));
    counted.failingCloses[state().BandRecordPath[1]] = 1;
    answer(1, wrongText(1));
    EXPECT_EQ(question(1), 2);
    EXPECT_EQ(state().BandWrongCount[1], 1);
    EXPECT_EQ(state().BandWrongCounted[1], 0);
    EXPECT_EQ(newRecordLines(), 3u);
}

} // namespace
} // namespace mirutana::testing
