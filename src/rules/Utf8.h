#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mirutana::rules {

// UTF-8, the form of every text inside the program.
class Utf8 {
public:
    // The character at position i, which then moves past it; nothing (and i
    // unmoved) for a malformed or overlong sequence, a surrogate or a value
    // beyond Unicode.
    static std::optional<char32_t> next(std::string_view text, std::size_t &i);
    // All characters of a text; nothing when it is not valid UTF-8.
    static std::optional<std::u32string> decode(std::string_view text);
    // Whether a text is valid UTF-8, without decoding it.
    static bool isValid(std::string_view text);
    static void append(std::string &out, char32_t codePoint);
    // Writes the code point's one to four bytes at `out`; returns the end.
    static char *write(char *out, char32_t codePoint);
};

} // namespace mirutana::rules
