/*
 * Converts between UTF-8 and the Windows-31J code page, using a table of double-byte codes
 * compiled in from an included file. On first use, maps() builds two lookups from that table, and
 * does so once. One is a 65,536-entry array from double-byte code to code point; the other lists
 * the preferred rows, sorted by code point, for the way back. ASCII and the single-byte half-width
 * katakana range are converted by arithmetic and never touch the tables. encode fails as a whole
 * on the first character it cannot map, while decode never fails and puts U+FFFD where bytes make
 * no character.
 */
#include "records/Windows31J.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace mirutana {
namespace {

struct TableRow {
    std::uint16_t code;
    std::uint16_t codePoint;
    // Only rows marked preferred enter the reverse lookup, so encode emits only codes whose row
    // carries this mark.
    std::uint8_t preferred;
};

constexpr TableRow kTable[] = {
#include "records/Windows31JTable.inc"
};

constexpr char32_t kReplacement = 0xFFFD;

struct Maps {
    std::vector<std::uint16_t> toUnicode;                        // indexed by double-byte code
    std::vector<std::pair<char32_t, std::uint16_t>> fromUnicode; // sorted by code point

    // A zero entry means the code has no character; decode relies on this when it tests the
    // looked-up value.
    Maps() : toUnicode(0x10000, 0) {
        for (const TableRow &row : kTable) {
            toUnicode[row.code] = row.codePoint;
            if (row.preferred) fromUnicode.emplace_back(row.codePoint, row.code);
        }
        // Sorted so that encode can find a code point by binary search.
        std::sort(fromUnicode.begin(), fromUnicode.end());
    }
};

const Maps &maps() {
    // A function-local static, so the tables are built on the first call and reused after that.
    static const Maps instance;
    return instance;
}

bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Example: U+3042 becomes E3 81 82, because 0x3042 >> 12 is 3, the middle six bits are 1 and the
// low six bits are 2.
void appendUtf8(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads one UTF-8 character; nothing for a malformed sequence.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t &i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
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
    // A sequence whose continuation bytes would run past the end is malformed.
    if (i + extra >= s.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    return cp;
}

} // namespace

std::optional<std::string> Windows31J::encode(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto cp = nextUtf8(utf8, i);
        if (!cp) return std::nullopt;
        if (*cp < 0x80) {
            out += static_cast<char>(*cp);
        } else if (*cp >= 0xFF61 && *cp <= 0xFF9F) {
            // U+FF61 to U+FF9F map one to one onto the single bytes A1 to DF, the same range that
            // decode turns back.
            out += static_cast<char>(*cp - 0xFF61 + 0xA1); // half-width katakana
        } else {
            const auto &table = maps().fromUnicode;
            // Searching with code 0 lands on the first pair for this code point; a different first
            // element means no preferred row holds it.
            const auto it = std::lower_bound(table.begin(), table.end(), std::make_pair(*cp, std::uint16_t{0}));
            if (it == table.end() || it->first != *cp) return std::nullopt;
            // High byte first: the lead byte, then the trail byte.
            out += static_cast<char>(it->second >> 8);
            out += static_cast<char>(it->second & 0xFF);
        }
    }
    return out;
}

std::string Windows31J::decode(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    const auto &table = maps().toUnicode;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
        } else if (b >= 0xA1 && b <= 0xDF) {
            appendUtf8(out, 0xFF61 + (b - 0xA1));
            ++i;
        } else if (isLeadByte(b) && i + 1 < bytes.size()) {
            const auto t = static_cast<unsigned char>(bytes[i + 1]);
            // Lead and trail together form the index: 0x82 followed by 0xA0 looks up entry 0x82A0.
            const std::uint16_t cp = table[(b << 8) | t];
            if (cp != 0) {
                appendUtf8(out, cp);
                i += 2;
            } else {
                // Not a character: replace the lead byte only, so that an ASCII
                // byte after it (a line end, say) is still read as itself.
                appendUtf8(out, kReplacement);
                ++i;
            }
        } else {
            appendUtf8(out, kReplacement);
            ++i;
        }
    }
    return out;
}

} // namespace mirutana
