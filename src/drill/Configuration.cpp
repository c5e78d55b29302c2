/*
 * Reads and writes the two-line settings file. parse decodes the whole file first, as UTF-8 after
 * the byte-order mark or as Windows-31J otherwise, and then takes at most two lines with readLine.
 * bytes encodes each value and ends it with CR LF.
 */
#include "drill/Configuration.h"

#include "rules/Utf8.h"
#include "rules/Windows31J.h"

#include <optional>

namespace mirutana::drill {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Keeps valid UTF-8 sequences and turns every other byte into U+FFFD.
std::string sanitizeUtf8(std::string_view bytes) {
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t start = i;
        if (rules::Utf8::next(bytes, i)) {
            out.append(bytes.substr(start, i - start));
        } else {
            // A byte that starts no valid sequence becomes one replacement character.
            out.append(kReplacement);
            ++i;
        }
    }
    return out;
}

// One line and its end, as a line-by-line read takes it; nothing at the
// end of the text.
std::optional<std::string_view> readLine(std::string_view text, std::size_t &position) {
    // Text that ends with a line end gives no empty line after it.
    if (position >= text.size()) return std::nullopt;
    const std::size_t end = text.find_first_of("\r\n", position);
    if (end == std::string_view::npos) {
        const std::string_view line = text.substr(position);
        position = text.size();
        return line;
    }
    const std::string_view line = text.substr(position, end - position);
    position = end + 1;
    // CR LF is one line end: "a\r\nb" gives "a" then "b", with no empty line between them.
    if (text[end] == '\r' && position < text.size() && text[position] == '\n') ++position;
    return line;
}

} // namespace

std::optional<std::string> Configuration::bytes() const {
    std::string file;
    for (const std::string &value : {recordDrive, copyFolder}) {
        const auto line = rules::Windows31J::encode(value);
        // A value holding CR or LF would read back as two lines, so the whole file is refused.
        if (!line || value.find_first_of("\r\n") != std::string::npos) return std::nullopt;
        file += *line + "\r\n";
    }
    return file;
}

Configuration Configuration::parse(std::string_view bytes) {
    Configuration result;
    const std::string text = bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark
                                 ? sanitizeUtf8(bytes.substr(kUtf8Mark.size()))
                                 : rules::Windows31J::decode(bytes);
    std::size_t position = 0;
    const auto first = readLine(text, position);
    // An empty file keeps both defaults.
    if (!first) return result;
    result.recordDrive = std::string(*first);
    const auto second = readLine(text, position);
    if (second) result.copyFolder = std::string(*second);
    return result;
}

} // namespace mirutana::drill
