/*
 * Builds JSON text in one string as calls arrive, placing the commas itself. A stack records, for
 * each open object or array, whether anything has been written in it yet. Every key, value and
 * opening bracket first asks separate() whether a comma is due, and a key sets a flag so that the
 * value after it gets none. Callers must pair each begin with its end and follow each key with
 * exactly one value, since nothing here checks the nesting. Texts pass through quoted(), which
 * escapes quotes, backslashes and controls and replaces bytes that are not UTF-8.
 */
#include "rules/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace mirutana::rules {
namespace {

// The length of the UTF-8 sequence at `i`, or 0 when it is none.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned min = 0;
    unsigned code = 0;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        code = c & 0x1F;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        code = c & 0x0F;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        code = c & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as none, so it becomes U+FFFD.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms such as C0 AF, surrogates and values past U+10FFFF are refused, so only
    // well-formed UTF-8 is copied through.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

} // namespace

std::string JsonWriter::quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c == '\n') {
            out += "\\n";
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t n = sequenceLength(text, i); n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // Each bad byte gets its own U+FFFD, and the scan moves on by one byte so that a valid
            // sequence right after it is still kept.
            out += "\xEF\xBF\xBD"; // U+FFFD
            ++i;
        }
    }
    out += '"';
    return out;
}

void JsonWriter::separate() {
    // The value right after a key takes no comma; the flag is cleared here so that the next item
    // does.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        // Example: with {"a":1 written, key("b") finds the first flag false and writes the comma,
        // giving {"a":1,"b":.
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

JsonWriter &JsonWriter::open(char bracket) {
    separate();
    out_ += bracket;
    first_.push_back(true);
    return *this;
}

JsonWriter &JsonWriter::close(char bracket) {
    // No separate() here, because a closing bracket never takes a comma.
    out_ += bracket;
    first_.pop_back();
    return *this;
}

JsonWriter &JsonWriter::key(std::string_view name) {
    separate();
    out_ += quoted(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter &JsonWriter::value(std::string_view text) {
    separate();
    out_ += quoted(text);
    return *this;
}

JsonWriter &JsonWriter::value(double number) {
    separate();
    if (!std::isfinite(number)) {
        out_ += "null";
        return *this;
    }
    char text[32];
    // Whole numbers below 1e15 print without a point, so 3.0 becomes "3"; others take 17
    // significant digits so the double reads back the same, so 0.1 becomes 0.10000000000000001.
    if (number == std::floor(number) && std::fabs(number) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", number);
    else
        std::snprintf(text, sizeof text, "%.17g", number);
    out_ += text;
    return *this;
}

JsonWriter &JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter &JsonWriter::null() {
    separate();
    out_ += "null";
    return *this;
}

} // namespace mirutana::rules
