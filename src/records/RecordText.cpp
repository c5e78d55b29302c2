#include "records/RecordText.h"

#include "records/Windows31J.h"

namespace mirutana {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Control characters would upset the text box (a NUL ends a string in some
// places, a form feed or vertical tab may break the line there), so they
// show as the replacement mark. The line ends have been taken out already.
void appendShown(std::string &out, std::string_view decoded) {
    for (const char c : decoded) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t') || b == 0x7F)
            out += kReplacement;
        else
            out += c;
    }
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
        appendShown(out, Windows31J::decode(bytes.substr(start, end - start)));
        out += '\n';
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

} // namespace mirutana
