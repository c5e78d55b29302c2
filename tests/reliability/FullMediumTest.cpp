#include "Media.h"
#include "RecordShape.h"
#include "drill/DrillHarness.h"

#include <gtest/gtest.h>

namespace mirutana::testing {
namespace {

namespace fs = std::filesystem;

// The record folder is a small medium of its own that fills up during a
// set: a line that no longer fits must not be left half written, and once
// room is made the set goes on with whole lines.
class FullMedium : public DrillHarness {
protected:
    void SetUp() override {
        medium = std::make_unique<SmallMedium>(tmp.path() / "rec", 64 * 1024);
        ASSERT_TRUE(medium->active()) << "a small medium could not be mounted";
        ASSERT_TRUE(signIn(1, "いっぱい", 10));
        startLevel(1, 4);
        // Everything but the record file's own last block is taken.
        std::ofstream filler(tmp.path() / "rec" / "filler.bin", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {}
    }

    std::unique_ptr<SmallMedium> medium;
};

TEST_F(FullMedium, NoLineIsLeftHalfWrittenAndTheSetGoesOnOnceThereIsRoom) {
    // Long wrong answers (typed at the keyboard) fill the record file's
    // last block a line at a time until one no longer fits.
    const std::string longWrong(300, '7');
    int judged = 0;
    bool full = false;
    for (int i = 0; i < 40 && !full; ++i) {
        const int before = attempts(1, question(1));
        const int questionBefore = question(1);
        band(1).answer = longWrong;
        drill.check(n(1));
        const bool took = question(1) != questionBefore || attempts(1, questionBefore) != before;
        if (took)
            ++judged;
        else
            full = true;
    }
    ASSERT_TRUE(full) << "the medium never filled up";
    EXPECT_TRUE(view.messages.empty());

    const RecordShape whenFull = RecordShape::of(recordPath(1));
    EXPECT_TRUE(whenFull.broken.empty()) << ::testing::PrintToString(whenFull.broken);
    EXPECT_EQ(whenFull.answers(), static_cast<std::size_t>(judged));
    const RecordShape copyWhenFull = RecordShape::of(copyPath(1));
    EXPECT_EQ(copyWhenFull.answers(), static_cast<std::size_t>(judged));
    EXPECT_TRUE(whenFull.holdsInOrder(copyWhenFull.lines));

    fs::remove(tmp.path() / "rec" / "filler.bin");
    answer(1, rightText(1));
    drill.backToMenu(n(1));
    const RecordShape record = RecordShape::of(recordPath(1));
    const RecordShape copy = RecordShape::of(copyPath(1));
    EXPECT_TRUE(record.broken.empty()) << ::testing::PrintToString(record.broken);
    EXPECT_TRUE(record.startsWith(whenFull.lines));
    EXPECT_EQ(record.answers(), static_cast<std::size_t>(judged) + 1);
    EXPECT_EQ(record.count("レベル01,'メニューへもどる'"), 1u);
    EXPECT_TRUE(copy.lines == record.lines);
}

} // namespace
} // namespace mirutana::testing
