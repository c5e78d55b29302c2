#pragma once

#include "bands/BandState.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/RandomSource.h"

#include <cstdint>

namespace mirutana {

// What the program does once while the main window loads: seed the random
// source from the time of day and read RECDRV.DAT into RecordDrive and
// CopyFolder. Shows nothing and cannot fail as a whole.
class StartUp {
public:
    StartUp(BandState &state, const Clock &clock, RandomSource &random, FileSystem &files)
        : state_(state), clock_(clock), random_(random), files_(files) {}

    void run();

    // The minutes of the first reading followed by the seconds of the
    // second: 12:34:56 gives 3456, 10:00:07 gives 7.
    static std::uint32_t seedFrom(const ClockReading &first, const ClockReading &second);

    // RecordDrive "A:\" and CopyFolder empty unless RECDRV.DAT beside the
    // executable says otherwise; a missing or unreadable file is no error.
    void LoadConfiguration();

private:
    BandState &state_;
    const Clock &clock_;
    RandomSource &random_;
    FileSystem &files_;
};

} // namespace mirutana
