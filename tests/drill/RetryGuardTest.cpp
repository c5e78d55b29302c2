#include "DrillHarness.h"

#include "drill/AnswerRecording.h"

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

    EXPECT_EQ(opensOf(state(1).recordPaths().record), drill::AnswerRecording::kMaxPasses);
    EXPECT_EQ(opensOf(state(1).recordPaths().copy), drill::AnswerRecording::kMaxPasses);
    EXPECT_EQ(newRecordLines(), 1u);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.beeps, 0);
    // The attempt counts once, and the problem is not settled.
    EXPECT_EQ(attempts(1, 1), 1);
    EXPECT_EQ(verdict(1, 1, 0), drill::Verdict::Wrong);
    EXPECT_EQ(result(1, 1), rules::ProblemResult::Open);
    EXPECT_EQ(state(1).wrongCount(), 1);
    EXPECT_EQ(state(1).previousAnswer(), wrong);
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
    EXPECT_EQ(attempts(1, 1), 2);
    EXPECT_EQ(result(1, 1), rules::ProblemResult::RightLater);
    EXPECT_EQ(state(1).wrongCount(), 1);
    EXPECT_EQ(question(1), 2);
}

TEST_F(RetryGuard, AttemptsStayWithinTheirThreeEntries) {
    answer(1, wrongText(1));
    answer(1, wrongText(1));
    breakCopyFolder();
    answer(1, wrongText(1)); // the third attempt, given up
    EXPECT_EQ(attempts(1, 1), 3);
    EXPECT_EQ(question(1), 1);
    answer(1, wrongText(1)); // given up again: still the third
    EXPECT_EQ(attempts(1, 1), 3);

    mendCopyFolder();
    answer(1, rightText(1));
    EXPECT_EQ(attempts(1, 1), 3);
    EXPECT_EQ(verdict(1, 1, 2), drill::Verdict::Right);
    EXPECT_EQ(result(1, 1), rules::ProblemResult::RightLater);
    EXPECT_EQ(question(1), 2);
    EXPECT_EQ(attempts(1, 2), 0);
    EXPECT_EQ(state(1).wrongCount(), 1);
    EXPECT_EQ(newRecordLines(), 5u);
}

TEST_F(RetryGuard, MissingRecordFileLeavesNoTrace) {
    const std::string before = rightText(1);
    answer(1, before);
    ASSERT_EQ(question(1), 2);
    counted.opens.clear();
    const int beeps = view.beeps;

    fs::rename(tmp.path() / "rec", tmp.path() / "away");
    answer(1, rightText(1));
    EXPECT_EQ(opensOf(state(1).recordPaths().record), drill::AnswerRecording::kMaxPasses);
    EXPECT_EQ(opensOf(state(1).recordPaths().copy), 0);
    EXPECT_EQ(attempts(1, 2), 0);
    EXPECT_EQ(state(1).previousAnswer(), before);
    EXPECT_EQ(question(1), 2);
    EXPECT_TRUE(view.messages.empty()); // no floppy message from the check
    EXPECT_EQ(view.beeps, beeps);

    // An empty box with the disk out: the record file comes first, so not
    // even the request for an answer shows.
    band(1).answer = "";
    drill.check(n(1));
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(RetryGuard, AnswerTheRecordCannotHoldIsJudgedAndWrittenInAFormItCan) {
    // Pasted at the keyboard: characters without a Windows-31J code.
    band(1).answer = "1.2😀é";
    drill.check(n(1));
    EXPECT_EQ(opensOf(state(1).recordPaths().record), 1);
    ASSERT_EQ(newRecordLines(), 1u);
    EXPECT_NE(recordLines(recordPath(1)).back().find("','1.2〓〓',×,"), std::string::npos);
    EXPECT_EQ(recordLines(copyPath(1)).back(), recordLines(recordPath(1)).back());
    EXPECT_EQ(attempts(1, 1), 1);
    EXPECT_EQ(state(1).previousAnswer(), "1.2😀é"); // as typed
    EXPECT_EQ(view.beeps, 1);
}

TEST_F(RetryGuard, ExceptionsAreFailuresOfThePass) {
    counted.throwingOpens = 3;
    answer(1, wrongText(1));
    EXPECT_EQ(opensOf(state(1).recordPaths().record), 4);
    EXPECT_EQ(newRecordLines(), 1u);
    EXPECT_EQ(newCopyLines(), 1u);
    EXPECT_EQ(attempts(1, 1), 1);
    EXPECT_EQ(view.beeps, 1);

    counted.throwingOpens = drill::AnswerRecording::kMaxPasses;
    answer(1, wrongText(1));
    EXPECT_EQ(attempts(1, 1), 1); // nothing reached the record
}

TEST_F(RetryGuard, RetryAfterTheNextProblemDoesNotDrawAnother) {
    // The record file's closing, the check's very last step, fails once.
    answer(1, wrongText(1));
    counted.failingCloses[state(1).recordPaths().record] = 1;
    answer(1, rightText(1));
    EXPECT_EQ(question(1), 2);
    EXPECT_EQ(opensOf(state(1).recordPaths().record), 1 + 2);
    EXPECT_EQ(newRecordLines(), 2u);
    EXPECT_EQ(newCopyLines(), 2u);
    EXPECT_EQ(view.beeps, 2);
    EXPECT_EQ(attempts(1, 2), 0);
    EXPECT_FALSE(state(1).currentProblem().hadWrongAnswer()); // the new problem is still clean
    EXPECT_EQ(state(1).wrongCount(), 1);
}

TEST_F(RetryGuard, RetryAfterAThirdWrongAnswerCountsTheNewProblemNot) {
    answer(1, wrongText(1));
    answer(1, wrongText(1));
    counted.failingCloses[state(1).recordPaths().record] = 1;
    answer(1, wrongText(1));
    EXPECT_EQ(question(1), 2);
    EXPECT_EQ(state(1).wrongCount(), 1);
    EXPECT_FALSE(state(1).currentProblem().hadWrongAnswer());
    EXPECT_EQ(newRecordLines(), 3u);
}

} // namespace
} // namespace mirutana::testing
