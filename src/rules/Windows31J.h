#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirutana::rules {

// The Windows Japanese code page (Shift_JIS with Microsoft's extensions),
// the form of every text file the drill reads or writes. Texts inside the
// program are UTF-8.
class Windows31J {
public:
    // UTF-8 to Windows-31J; nothing when a character has no code here, so a
    // caller can refuse the text instead of writing "?" into a record.
    static std::optional<std::string> encode(std::string_view utf8);

    // Windows-31J to UTF-8. A byte sequence that is no character becomes
    // U+FFFD, so damaged files still read as far as they go.
    static std::string decode(std::string_view bytes);

    // True when every character of the UTF-8 text has a code here.
    static bool canEncode(std::string_view utf8) { return encode(utf8).has_value(); }
};

} // namespace mirutana::rules
