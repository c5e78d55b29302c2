#include "figures/ZipEntryName.h"

#include "rules/Utf8.h"
#include "rules/Windows31J.h"

namespace mirutana::figures {
namespace {

// A part marked UTF-8 that is not: each byte that is no character shows as U+FFFD.
std::string lenientUtf8(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size();) {
        if (const auto c = rules::Utf8::next(bytes, i))
            rules::Utf8::append(text, *c);
        else {
            rules::Utf8::append(text, U'\uFFFD');
            ++i;
        }
    }
    return text;
}

} // namespace

std::string ZipEntryName::decode(std::string_view raw, bool markedUtf8) {
    std::string path;
    std::size_t start = 0;
    while (start <= raw.size()) {
        // '/' is never a second byte of a Windows-31J character, so the parts split alike in both.
        std::size_t slash = raw.find('/', start);
        if (slash == std::string_view::npos) slash = raw.size();
        const std::string_view part = raw.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        if (!path.empty()) path += '/';
        if (rules::Utf8::isValid(part))
            path.append(part);
        else if (markedUtf8)
            path += lenientUtf8(part);
        else
            path += rules::Windows31J::decode(part);
    }
    return path;
}

} // namespace mirutana::figures
