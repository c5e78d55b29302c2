/*
 * Holds the checks shared by the fuzz targets. require stops the run with a message as soon as a
 * promised property fails, so the fuzzer keeps the input that caused it. isUtf8 is the
 * well-formedness test that the targets apply to the text they produce.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace mirutana::fuzz {

// Stops the run with a message: the fuzzer keeps the input that did it.
[[noreturn]] inline void fail(const char *what) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// Returns without effect when the property holds.
inline void require(bool holds, const char *what) {
    if (!holds) fail(what);
}

// Whether the text is well-formed UTF-8 (no overlong forms, no surrogates).
inline bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length; a stray continuation byte or an invalid lead
        // yields 0, and the text is rejected.
        const std::size_t length = b0 < 0x80             ? 1
                                   : (b0 & 0xE0) == 0xC0 ? 2
                                   : (b0 & 0xF0) == 0xE0 ? 3
                                   : (b0 & 0xF8) == 0xF0 ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) return false;
        char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // The smallest code point each length may carry: for example C0 80 decodes to 0, below
        // 0x80, so it is rejected as overlong.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

} // namespace mirutana::fuzz
