#pragma once

#include <string>

namespace mirutana::rules {

enum class RecordLineKind { Header, LevelStart, Answer, MenuReturn, Unreadable };

// One line of a record or copy file, taken apart. Texts are UTF-8.
struct RecordLine {
    RecordLineKind kind = RecordLineKind::Unreadable;
    std::string name;       // Header: the name as typed at sign-in
    int level = 0;          // LevelStart: 1..10 (MenuReturn: the number it names, always 1 from the drill)
    int seconds = -1;       // LevelStart, MenuReturn: the time of day in seconds since midnight
    std::string factor;     // Answer: the first factor as shown, e.g. "0.4"
    std::string multiplier; // Answer: the second factor, e.g. "3"
    std::string answer;     // Answer: the typed text, unchanged
    bool right = false;     // Answer: ○ (true) or × (false)
    long long total = 0;    // Answer: seconds since the level start
    long long taken = 0;    // Answer: seconds since the problem was shown

    // The problem as shown, "0.4 X 3 =".
    std::string problem() const { return factor + " X " + multiplier + " ="; }
};

} // namespace mirutana::rules
