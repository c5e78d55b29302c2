#include "rules/Windows31J.h"

#include "rules/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace mirutana::rules {
namespace {

struct TableRow {
    std::uint16_t code;
    std::uint16_t codePoint;
    std::uint8_t preferred;
};

constexpr TableRow kTable[] = {
#include "rules/Windows31JTable.inc"
};

constexpr char32_t kReplacement = 0xFFFD;

struct Maps {
    std::vector<std::uint16_t> toUnicode;                        // indexed by double-byte code
    std::vector<std::pair<char32_t, std::uint16_t>> fromUnicode; // sorted by code point

    Maps() : toUnicode(0x10000, 0) {
        for (const TableRow &row : kTable) {
            toUnicode[row.code] = row.codePoint;
            if (row.preferred) fromUnicode.emplace_back(row.codePoint, row.code);
        }
        std::sort(fromUnicode.begin(), fromUnicode.end());
    }
};

const Maps &maps() {
    static const Maps instance;
    return instance;
}

bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

} // namespace

std::optional<std::string> Windows31J::encode(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto cp = Utf8::next(utf8, i);
        if (!cp) return std::nullopt;
        if (*cp < 0x80) {
            out += static_cast<char>(*cp);
        } else if (*cp >= 0xFF61 && *cp <= 0xFF9F) {
            out += static_cast<char>(*cp - 0xFF61 + 0xA1); // half-width katakana
        } else {
            const auto &table = maps().fromUnicode;
            const auto it = std::lower_bound(table.begin(), table.end(), std::make_pair(*cp, std::uint16_t{0}));
            if (it == table.end() || it->first != *cp) return std::nullopt;
            out += static_cast<char>(it->second >> 8);
            out += static_cast<char>(it->second & 0xFF);
        }
    }
    return out;
}

std::string Windows31J::decode(std::string_view bytes) {
    // Each byte gives at most three bytes of UTF-8 (a half-width katakana,
    // a replacement character): written in place, then cut to length.
    std::string out(bytes.size() * 3, '\0');
    char *at = out.data();
    const auto &table = maps().toUnicode;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            *at++ = static_cast<char>(b);
            ++i;
        } else if (b >= 0xA1 && b <= 0xDF) {
            at = Utf8::write(at, 0xFF61 + (b - 0xA1));
            ++i;
        } else if (isLeadByte(b) && i + 1 < bytes.size()) {
            const auto t = static_cast<unsigned char>(bytes[i + 1]);
            const std::uint16_t cp = table[(b << 8) | t];
            if (cp != 0) {
                at = Utf8::write(at, cp);
                i += 2;
            } else {
                // Not a character: replace the lead byte only, so that an ASCII
                // byte after it (a line end, say) is still read as itself.
                at = Utf8::write(at, kReplacement);
                ++i;
            }
        } else {
            at = Utf8::write(at, kReplacement);
            ++i;
        }
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

} // namespace mirutana::rules
