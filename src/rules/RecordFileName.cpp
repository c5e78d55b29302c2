/*
 * Builds and takes apart record file names of the form name_MMDD_hhmm.REC. compose writes each
 * date and time field as two digits. parse drops the extension, reads the date and time from the
 * fixed last ten characters, and keeps everything before them as the name, so a name with
 * underscores comes back unchanged.
 */
#include "rules/RecordFileName.h"

namespace mirutana::rules {
namespace {

// An empty run counts as no digits.
bool isDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// The caller has already checked that both characters are digits.
int twoDigits(std::string_view s) { return (s[0] - '0') * 10 + (s[1] - '0'); }

std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    // 7 gives "07".
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

std::string RecordFileName::compose() const {
    return name + "_" + twoDigits(month) + twoDigits(day) + "_" + twoDigits(hour) + twoDigits(minute) + ".REC";
}

std::string RecordFileName::copyFileName(const std::string &name) { return name + ".dat"; }

std::string RecordFileName::stem(std::string_view fileName) {
    // The last dot is taken as the extension's start: "Taro.dat" gives "Taro".
    const auto dot = fileName.rfind('.');
    return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

std::optional<RecordFileName> RecordFileName::parse(std::string_view fileName) {
    const std::string whole = stem(fileName);
    const std::string_view s = whole;
    // "_MMDD_hhmm" is the last ten characters.
    if (s.size() < 11) return std::nullopt;
    // Tail layout: '_' at 0, MMDD at 1 to 4, '_' at 5, hhmm at 6 to 9.
    const auto tail = s.substr(s.size() - 10);
    if (tail[0] != '_' || tail[5] != '_' || !isDigits(tail.substr(1, 4)) || !isDigits(tail.substr(6, 4)))
        return std::nullopt;
    RecordFileName parts;
    // "Taro_Y_0315_0905.REC" gives name "Taro_Y", month 3, day 15, hour 9, minute 5.
    parts.name = std::string(s.substr(0, s.size() - 10));
    parts.month = twoDigits(tail.substr(1, 2));
    parts.day = twoDigits(tail.substr(3, 2));
    parts.hour = twoDigits(tail.substr(6, 2));
    parts.minute = twoDigits(tail.substr(8, 2));
    // The day is checked only against 1 to 31 and not against its month.
    if (parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > 31 || parts.hour > 23 || parts.minute > 59)
        return std::nullopt;
    return parts;
}

} // namespace mirutana::rules
