/*
 * Runs once at start: seeds the random source from two clock readings, then copies the configured
 * drive and folder into the band state.
 */
#include "app/StartUp.h"

#include "app/Configuration.h"

namespace mirutana {

void StartUp::run() {
    const ClockReading first = clock_.now();
    const ClockReading second = clock_.now();
    random_.seed(seedFrom(first, second));
    LoadConfiguration();
}

std::uint32_t StartUp::seedFrom(const ClockReading &first, const ClockReading &second) {
    // Two digits of seconds after the minutes: minute 59 and second 59 give 5959, the largest seed
    // possible.
    return static_cast<std::uint32_t>(first.minute * 100 + second.second);
}

void StartUp::LoadConfiguration() {
    // Left default-constructed when readFile yields nothing, so its defaults are what reach the
    // state.
    Configuration configuration;
    if (const auto bytes =
            files_.readFile(files_.executableFolder() + Configuration::kFileName, Configuration::kMaxBytes))
        configuration = Configuration::parse(*bytes);
    state_.RecordDrive = configuration.recordDrive;
    state_.CopyFolder = configuration.copyFolder;
}

} // namespace mirutana
