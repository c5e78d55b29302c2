/*
 * Checks two things that StartUp::run does with the clock, random source and file system it is
 * given. It seeds the random source from two clock readings, and it loads a Configuration from
 * RECDRV.DAT in the program folder. ReadingsClock plays back a fixed list of readings so that each
 * call to now() can be told apart. The seed cases show the seed is the first reading's minute
 * times 100 plus the second reading's second. For example, 23:59:59 then 00:00:00 gives 59 × 100 +
 * 0 = 5900.
 */
#include "drill/StartUp.h"

#include "drill/Configuration.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TempFolder.h"
#include "platform/QtFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace mirutana::drill {
namespace {

using testing::ScriptedRandom;
using testing::TempFolder;

// A clock that gives its readings one after another, then stays at the last.
class ReadingsClock final : public Clock {
public:
    explicit ReadingsClock(std::vector<ClockReading> readings) : readings_(std::move(readings)) {}
    // Each call returns the next reading. Once past the end, std::min clamps the index to the last
    // reading, so later calls repeat it. next_ is mutable because now() is const.
    ClockReading now() const override {
        const ClockReading reading = readings_[std::min(next_, readings_.size() - 1)];
        ++next_;
        return reading;
    }

private:
    std::vector<ClockReading> readings_;
    mutable std::size_t next_ = 0;
};

ClockReading timeOfDay(int hour, int minute, int second) { return {2026, 6, 15, hour, minute, second, 0}; }

struct SeedCase {
    ClockReading first, second;
    std::uint32_t seed;
};

class StartUpSeedTest : public ::testing::TestWithParam<SeedCase> {};

// Only the seed is checked here. No RECDRV.DAT is written, so the configuration the call returns
// is ignored.
TEST_P(StartUpSeedTest, SeedsWithMinutesOfTheFirstAndSecondsOfTheSecondReading) {
    TempFolder temp;
    platform::QtFileSystem files((temp.path() / "data").string(), (temp.path() / "program").string());
    ReadingsClock clock({GetParam().first, GetParam().second});
    ScriptedRandom random;
    StartUp::run(clock, random, files);
    EXPECT_EQ(random.lastSeed, GetParam().seed);
}

INSTANTIATE_TEST_SUITE_P(Times, StartUpSeedTest,
                         ::testing::Values(SeedCase{timeOfDay(12, 34, 56), timeOfDay(12, 34, 56), 3456},
                                           SeedCase{timeOfDay(10, 0, 7), timeOfDay(10, 0, 7), 7},
                                           SeedCase{timeOfDay(9, 0, 0), timeOfDay(9, 0, 0), 0},
                                           SeedCase{timeOfDay(21, 0, 0), timeOfDay(21, 0, 0), 0},
                                           SeedCase{timeOfDay(12, 34, 59), timeOfDay(12, 35, 0), 3400},
                                           SeedCase{timeOfDay(23, 59, 59), timeOfDay(0, 0, 0), 5900},
                                           SeedCase{timeOfDay(8, 59, 59), timeOfDay(8, 59, 59), 5959}));

class LoadConfigurationTest : public ::testing::Test {
protected:
    void writeConfiguration(const std::string &bytes) {
        // makeFolder creates the program folder first, so the file lands in the folder that files
        // was built with as the program path.
        TempFolder::writeBytes(temp.makeFolder("program") / "RECDRV.DAT", bytes);
    }
    void run() {
        // A single reading is enough: the clock repeats it for every call StartUp makes.
        ReadingsClock clock({timeOfDay(12, 34, 56)});
        ScriptedRandom random;
        configuration = StartUp::run(clock, random, files);
    }

    TempFolder temp;
    platform::QtFileSystem files{(temp.path() / "data").string(), (temp.path() / "program").string()};
    Configuration configuration;
};

TEST_F(LoadConfigurationTest, ReadsRecdrvDatBesideTheProgram) {
    // Lines end in CRLF. The first line becomes recordDrive and the second copyFolder, with the
    // line ends removed.
    writeConfiguration("/media/usb/\r\nD:\\kiroku\\\r\n");
    run();
    EXPECT_EQ(configuration.recordDrive, "/media/usb/");
    EXPECT_EQ(configuration.copyFolder, "D:\\kiroku\\");
}

TEST_F(LoadConfigurationTest, KeepsTheDefaultsWithoutAFile) {
    temp.makeFolder("program");
    run();
    EXPECT_EQ(configuration.recordDrive, "A:\\");
    EXPECT_EQ(configuration.copyFolder, "");
    // A folder of that name is no file either.
    temp.makeFolder("program/RECDRV.DAT");
    run();
    EXPECT_EQ(configuration.recordDrive, "A:\\");
}

TEST_F(LoadConfigurationTest, ReadsOnlyTheStartOfAHugeFile) {
    writeConfiguration(std::string(200 * 1024, 'x') + "\r\nE:\\\r\n");
    run();
    EXPECT_EQ(configuration.recordDrive, std::string(Configuration::kMaxBytes, 'x'));
    EXPECT_EQ(configuration.copyFolder, "");
}

} // namespace
} // namespace mirutana::drill
