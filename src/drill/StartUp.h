#pragma once

#include "drill/Clock.h"
#include "drill/Configuration.h"
#include "drill/FileSystem.h"
#include "drill/RandomSource.h"

#include <cstdint>

namespace mirutana::drill {

// What the program does once while the main window loads: seed the random
// source from the time of day and read RECDRV.DAT. Shows nothing and cannot
// fail as a whole.
class StartUp {
public:
    static Configuration run(const Clock &clock, RandomSource &random, FileSystem &files);

    // The minutes of the first reading followed by the seconds of the
    // second: 12:34:56 gives 3456, 10:00:07 gives 7.
    static std::uint32_t seedFrom(const ClockReading &first, const ClockReading &second);

    // The record drive "A:\" and no copy folder unless RECDRV.DAT beside the
    // executable says otherwise; a missing or unreadable file is no error.
    static Configuration loadConfiguration(FileSystem &files);
};

} // namespace mirutana::drill
