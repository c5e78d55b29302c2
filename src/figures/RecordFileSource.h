#pragma once

#include <chrono>
#include <string>

namespace mirutana::figures {

// A record file (name_MMDD_hhmm.REC) or copy file (name.dat) as found in the
// folder, with its bytes.
struct RecordFileSource {
    std::string path;      // relative to the folder, '/' between parts, UTF-8
    std::string className; // the class it belongs to (its first subfolder)
    bool isCopy = false;
    // Local date and time of day of the last change, which give the year of
    // a record file and the date of a copy file.
    std::chrono::sys_days modifiedDay{};
    int modifiedSeconds = 0;
    std::string bytes; // the bytes, when they are at hand (else read through a ByteSource)
};

} // namespace mirutana::figures
