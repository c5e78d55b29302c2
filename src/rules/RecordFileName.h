#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirutana::rules {

// The parts of a record file's name, name_MMDD_hhmm.REC: the pupil's name
// and the date and minute of the sign-in. The name itself may hold
// underscores, so the date and time are taken from the right.
struct RecordFileName {
    std::string name;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;

    // name_MMDD_hhmm.REC, as a sign-in names its record file.
    std::string compose() const;
    // name.dat, the copy file of a name.
    static std::string copyFileName(const std::string &name);

    // fileName: the last part of the path, with its extension.
    static std::optional<RecordFileName> parse(std::string_view fileName);
    // The name of a copy file, name.dat, or of any file whose name has no
    // date: the file name without its extension.
    static std::string stem(std::string_view fileName);
};

} // namespace mirutana::rules
