#include "rules/FileNameRules.h"

#include "rules/Utf8.h"
#include "rules/Windows31J.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace mirutana::rules {
namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool isForbidden(char32_t c) {
    constexpr std::u32string_view kForbidden = U"/\\:*?\"<>|";
    return kForbidden.find(c) != std::u32string_view::npos;
}

char32_t upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

// Windows opens the device, not a file, for these names, whatever follows
// the first dot and whatever blanks trail them.
bool isDeviceName(std::u32string name) {
    name = name.substr(0, name.find(U'.'));
    while (!name.empty() && name.back() == U' ') name.pop_back();
    std::transform(name.begin(), name.end(), name.begin(), upper);
    static const std::array<std::u32string_view, 4> kPlain = {U"CON", U"PRN", U"AUX", U"NUL"};
    if (std::find(kPlain.begin(), kPlain.end(), name) != kPlain.end()) return true;
    if (name.size() != 4) return false;
    const std::u32string_view stem(name.data(), 3);
    const char32_t last = name[3];
    const bool numbered = (last >= U'1' && last <= U'9') || last == U'¹' || last == U'²' || last == U'³';
    return numbered && (stem == U"COM" || stem == U"LPT");
}

} // namespace

bool FileNameRules::acceptsName(std::string_view name) {
    const auto characters = Utf8::decode(name);
    if (!characters || characters->empty()) return false;
    if (*characters == U"." || *characters == U"..") return false;
    if (!std::all_of(characters->begin(), characters->end(), acceptsCharacter)) return false;
    return !isDeviceName(*characters);
}

bool FileNameRules::acceptsCharacter(char32_t c) {
    if (isControl(c) || isForbidden(c)) return false;
    std::string utf8;
    Utf8::append(utf8, c);
    return Windows31J::canEncode(utf8);
}

bool FileNameRules::fitsLength(std::string_view fileName) {
    // A character never takes more UTF-16 units than UTF-8 bytes, so the
    // byte limit covers Windows as well.
    return fileName.size() <= kMaxFileNameBytes && Utf8::decode(fileName).has_value();
}

} // namespace mirutana::rules
