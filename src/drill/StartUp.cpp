/*
 * run() seeds the random source from two clock readings taken one after the other, then reads the
 * configuration file beside the executable.
 */
#include "drill/StartUp.h"

namespace mirutana::drill {

Configuration StartUp::run(const Clock &clock, RandomSource &random, FileSystem &files) {
    const ClockReading first = clock.now();
    const ClockReading second = clock.now();
    random.seed(seedFrom(first, second));
    return loadConfiguration(files);
}

std::uint32_t StartUp::seedFrom(const ClockReading &first, const ClockReading &second) {
    // The minute is at most 59 and the second at most 59, so the seed runs from 0 to 5959.
    return static_cast<std::uint32_t>(first.minute * 100 + second.second);
}

Configuration StartUp::loadConfiguration(FileSystem &files) {
    if (const auto bytes =
            files.readFile(files.executableFolder() + Configuration::kFileName, Configuration::kMaxBytes))
        return Configuration::parse(*bytes);
    // A file that cannot be read gives the default configuration.
    return {};
}

} // namespace mirutana::drill
