/*
 * Decodes and encodes UTF-8 one code point at a time. next reads one character at an index and
 * moves the index past it only on success. decode and isValid run next over a whole text and stop
 * at the first bad sequence. write and append turn one code point back into bytes.
 */
#include "rules/Utf8.h"

namespace mirutana::rules {

std::optional<char32_t> Utf8::next(std::string_view text, std::size_t &i) {
    if (i >= text.size()) return std::nullopt;
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    // Lead bytes: 0xxxxxxx stands alone, 110xxxxx starts two bytes, 1110xxxx three and 11110xxx
    // four; a continuation byte or any other byte in lead position fails.
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        return std::nullopt;
    }
    // The last continuation byte would be at i + extra, so a sequence cut off by the end of the
    // text fails.
    if (i + extra >= text.size()) return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        // Each continuation adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms (C0 80 decodes to 0, below 0x80 for two bytes), surrogate code
    // points, and values past the last Unicode code point.
    if (cp < kSmallest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    // The index moves only here, so every failure leaves it at the lead byte.
    i += extra + 1;
    return cp;
}

std::optional<std::u32string> Utf8::decode(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto cp = next(text, i);
        if (!cp) return std::nullopt;
        out += *cp;
    }
    return out;
}

bool Utf8::isValid(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size())
        if (!next(text, i)) return false;
    return true;
}

void Utf8::append(std::string &out, char32_t cp) {
    // Four bytes are enough, since write never writes more.
    char bytes[4];
    out.append(bytes, static_cast<std::size_t>(write(bytes, cp) - bytes));
}

char *Utf8::write(char *out, char32_t cp) {
    // The width is chosen by range: 0xE9 is below 0x800, so it gives C0 | 3 = C3 and 80 | 0x29 =
    // A9.
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    // Returns the position after the last byte written, so that append can work out how many bytes
    // there are.
    return out;
}

} // namespace mirutana::rules
