/*
 * Checks a pupil's name and a whole file name against the rules of both file systems and the
 * records' code page. acceptsName decodes the UTF-8 into code points with a strict decoder. It
 * then refuses empty text, dot names, control and path characters and device names, working on
 * those code points, and last asks Windows31J whether the original bytes encode. fitsLength needs
 * only the byte count and a successful decode. The helpers share no state, so they may be called
 * in any order.
 */
#include "records/FileNameRules.h"

#include "records/Windows31J.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace mirutana {
namespace {

// The code points of a UTF-8 text; nothing when it is not valid UTF-8.
std::optional<std::u32string> codePoints(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        // The lead byte sets how many continuation bytes follow and keeps its payload bits; each
        // continuation byte then adds six more bits.
        int extra = 0;
        char32_t cp = 0;
        if (b0 < 0x80) {
            cp = b0;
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
        // A sequence cut off by the end of the text is refused before any byte past the end is
        // read: a lone E3 as the last byte needs two more and fails here.
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms, surrogate halves and values past U+10FFFF are refused: C0 80 decodes to
        // 0 with one extra byte, below the two-byte minimum 0x80, so it fails.
        if (cp < kSmallest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
        out += cp;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool isForbidden(char32_t c) {
    constexpr std::u32string_view kForbidden = U"/\\:*?\"<>|";
    return kForbidden.find(c) != std::u32string_view::npos;
}

char32_t upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

// Windows opens the device, not a file, for these names, whatever follows
// the first dot and whatever blanks trail them.
bool isDeviceName(std::u32string name) {
    // The name is cut at its first dot before trailing blanks are dropped, so "con .txt" becomes
    // "con " and then "CON".
    name = name.substr(0, name.find(U'.'));
    while (!name.empty() && name.back() == U' ') name.pop_back();
    std::transform(name.begin(), name.end(), name.begin(), upper);
    static const std::array<std::u32string_view, 4> kPlain = {U"CON", U"PRN", U"AUX", U"NUL"};
    if (std::find(kPlain.begin(), kPlain.end(), name) != kPlain.end()) return true;
    if (name.size() != 4) return false;
    const std::u32string_view stem(name.data(), 3);
    const char32_t last = name[3];
    // Superscript one to three count as digits as well, so "COM¹" is caught like "COM1"; a plain 0
    // is not caught, so "COM0" passes.
    const bool numbered = (last >= U'1' && last <= U'9') || last == U'¹' || last == U'²' || last == U'³';
    return numbered && (stem == U"COM" || stem == U"LPT");
}

} // namespace

bool FileNameRules::acceptsName(std::string_view name) {
    const auto characters = codePoints(name);
    if (!characters || characters->empty()) return false;
    if (*characters == U"." || *characters == U"..") return false;
    if (std::any_of(characters->begin(), characters->end(), [](char32_t c) { return isControl(c) || isForbidden(c); }))
        return false;
    if (isDeviceName(*characters)) return false;
    // The code page check comes last and runs on the original UTF-8 bytes, which by now are known
    // to be valid.
    return Windows31J::canEncode(name);
}

bool FileNameRules::fitsLength(std::string_view fileName) {
    // A character never takes more UTF-16 units than UTF-8 bytes, so the
    // byte limit covers Windows as well.
    return fileName.size() <= kMaxFileNameBytes && codePoints(fileName).has_value();
}

} // namespace mirutana
