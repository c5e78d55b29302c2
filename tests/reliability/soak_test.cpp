// Three pupils at work for 500 problems each through the real window
// (offscreen, fake clock): the program's memory stays level and the record
// files add up to exactly the checks, starts and returns that were made.
#include "RecordShape.h"
#include "WindowHarness.h"

#include "fakes/OffscreenPlatform.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIRUTANA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MIRUTANA_ASAN 1
#endif

namespace mirutana::testing {
namespace {

namespace fs = std::filesystem;

// Resident memory of this process in bytes.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

struct Tally {
    int problems = 0; // settled
    int checks = 0;   // judged answers
    int starts = 0;
    int returns = 0; // by the menu button or at the end of a set
};

class Soak : public ::testing::Test {
protected:
    // One step of band b's pupil: start a set when the menu shows, answer
    // the current problem (a pattern of right and wrong), now and then
    // leave the set by the menu button.
    void step(int band) {
        Tally &t = tally[band];
        const std::string i = std::to_string(band - 1);
        if (w.shown("endBanner_" + i)) w.click("endBannerMenuButton_" + i);
        if (w.shown("perfectBanner_" + i)) w.click("perfectBannerMenuButton_" + i);
        if (w.shown("levelMenu_" + i)) {
            w.startLevel(band, t.starts % 10 + 1);
            ++t.starts;
        }
        const int attempts = static_cast<int>(w.state(band).currentProblem().attempts().size());
        ++pattern;
        const bool right = pattern % 7 != 3 && pattern % 11 != 5;
        w.clock.advance(2 + pattern % 9);
        w.answer(band, right ? w.rightText(band) : w.wrongText(band));
        ++t.checks;
        const bool settled = right || attempts == 2;
        if (settled) ++t.problems;
        if (settled && w.shown("levelMenu_" + i)) ++t.returns; // the set ended
        if (settled && t.problems % 37 == 0 && !w.shown("levelMenu_" + i)) {
            w.menu(band);
            ++t.returns;
        }
    }
    void runUntil(int problems) {
        while (tally[1].problems < problems || tally[2].problems < problems || tally[3].problems < problems)
            for (int band = 1; band <= 3; ++band)
                if (tally[band].problems < problems) step(band);
    }

    TempFolder tmp;
    WindowHarness w{tmp.path()};
    std::map<int, Tally> tally;
    unsigned pattern = 0;
};

TEST_F(Soak, ThreeBandsFiveHundredProblemsEach) {
    const char *names[] = {"いち", "に", "さん"};
    for (int band = 1; band <= 3; ++band) {
        w.clock.advance(60);
        w.signIn(band, names[band - 1], band == 1 ? 5 : band == 2 ? 8 : 10);
        ASSERT_FALSE(w.shown("signInPanel_" + std::to_string(band - 1)));
    }

    runUntil(100);
    const long after100 = residentBytes();
    runUntil(500);
    const long after500 = residentBytes();
    EXPECT_TRUE(w.messages.empty());

    for (int band = 1; band <= 3; ++band) {
        SCOPED_TRACE("band " + std::to_string(band));
        const Tally &t = tally[band];
        const RecordShape record = RecordShape::of(w.recordFile(band));
        const RecordShape copy = RecordShape::of(w.copyFile(band));
        EXPECT_TRUE(record.broken.empty()) << record.broken.size() << " broken lines";
        EXPECT_TRUE(copy.lines == record.lines);
        EXPECT_EQ(record.count("ミルタナ '"), 1u);
        EXPECT_EQ(record.answers(), static_cast<std::size_t>(t.checks));
        EXPECT_EQ(record.count("レベル") - record.count("レベル01,'メニューへもどる'"),
                  static_cast<std::size_t>(t.starts));
        EXPECT_EQ(record.count("レベル01,'メニューへもどる'"), static_cast<std::size_t>(t.returns));
        EXPECT_EQ(record.lines.size(), 1u + t.checks + t.starts + t.returns);
        EXPECT_GE(t.problems, 500);
    }

#ifdef MIRUTANA_ASAN
    // The address sanitizer holds freed memory back on purpose; its leak
    // check at the end stands in for this one.
    (void)after100;
    (void)after500;
#else
    const long growth = after500 - after100;
    std::printf("resident memory after 100 problems a band: %ld KiB, after 500: %ld KiB\n", after100 / 1024,
                after500 / 1024);
    EXPECT_LT(growth, 16L * 1024 * 1024) << "memory grew by " << growth / 1024 << " KiB over 1200 problems";
#endif
}

} // namespace
} // namespace mirutana::testing

int main(int argc, char **argv) {
    mirutana::testing::useOffscreenPlatform();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
