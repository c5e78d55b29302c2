#include "drill/RecordText.h"

#include "rules/Windows31J.h"

#include <algorithm>

namespace mirutana::drill {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Appends one decoded line and its line end. Control characters would upset
// the text box (a NUL ends a string in some places, a form feed or vertical
// tab may break the line there), so they show as the replacement mark; the
// line ends have been taken out already. A line longer than the text box
// can lay out quickly goes on in the next shown line.
void appendShownLine(std::string &out, std::string_view decoded) {
    std::size_t column = 0;
    std::size_t i = 0;
    while (i < decoded.size()) {
        const auto b = static_cast<unsigned char>(decoded[i]);
        const bool control = (b < 0x20 && b != '\t') || b == 0x7F;
        const std::size_t length = std::min(utf8Length(b), decoded.size() - i);
        const std::size_t shownLength = control ? kReplacement.size() : length;
        if (column + shownLength > RecordText::kMaxLineBytes) {
            out += '\n';
            column = 0;
        }
        if (control)
            out += kReplacement;
        else
            out.append(decoded.substr(i, length));
        column += shownLength;
        i += length;
    }
    out += '\n';
}

} // namespace

std::string RecordText::fromBytes(std::string_view bytes) {
    const bool cut = bytes.size() > kMaxBytes;
    if (cut) {
        bytes = bytes.substr(0, kMaxBytes);
        // Whole lines only, so that a character split by the cut does not
        // show as a stray mark; a file without any line end keeps it all.
        const auto lastEnd = bytes.find_last_of("\r\n");
        if (lastEnd != std::string_view::npos) bytes = bytes.substr(0, lastEnd + 1);
    }

    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2 + kCutNote.size() + 2);
    std::size_t start = 0;
    while (start < bytes.size()) {
        // CR and LF never occur inside a double-byte character, so the line
        // ends can be found before decoding.
        auto end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        appendShownLine(out, rules::Windows31J::decode(bytes.substr(start, end - start)));
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }
    if (cut) {
        out += kCutNote;
        out += '\n';
    }
    return out;
}

std::string RecordText::load(FileSystem &files, const std::string &path) {
    const auto bytes = files.readFile(path, kMaxBytes + 1);
    if (!bytes) return {};
    return fromBytes(*bytes);
}

} // namespace mirutana::drill
