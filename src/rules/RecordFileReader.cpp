/*
 * Splits a byte stream into lines through a single buffer of kChunkBytes. next scans the unread
 * bytes for a newline and copies the line into a reused string. When no newline is in view, it
 * calls fill, which moves the unread tail to the front and reads more behind it; fill marks the
 * end of input on a read of zero or fewer bytes, and failure on a negative one. Each line then
 * loses a byte-order mark (first line only), a trailing CR and any bytes past kMaxLineBytes, and
 * is decoded to UTF-8.
 */
#include "rules/RecordFileReader.h"

#include "rules/Utf8.h"
#include "rules/Windows31J.h"

#include <algorithm>
#include <cstring>

namespace mirutana::rules {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isAscii(std::string_view bytes) {
    return std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace

RecordFileReader::RecordFileReader(ByteSource &source) : source_(source), buffer_(new char[kChunkBytes]) {}

void RecordFileReader::decodeLine(std::string_view bytes, std::string &text) {
    // ASCII reads the same either way.
    if (isAscii(bytes) || Utf8::isValid(bytes))
        text.assign(bytes);
    else
        text = Windows31J::decode(bytes);
}

// Moves what is left to the front and reads more behind it.
bool RecordFileReader::fill() {
    // Once the end is reached, the source is never read again.
    if (atEnd_) return false;
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // A full buffer returns without reading, since a read of zero bytes would be taken as the end
    // of input.
    if (end_ == kChunkBytes) return true;
    const std::ptrdiff_t n = source_.read(buffer_.get() + end_, kChunkBytes - end_);
    if (n < 0) failed_ = true;
    // Both a failed read and an empty read end the input; only the failed one also sets failed_.
    if (n <= 0) {
        atEnd_ = true;
        return false;
    }
    end_ += static_cast<std::size_t>(n);
    return true;
}

bool RecordFileReader::next(Line &line) {
    for (;;) {
        // Find the end of the line, reading on as needed; a line longer than
        // the limit keeps its beginning and skips the rest.
        std::string &bytes = bytes_;
        bytes.clear();
        bool tooLong = false;
        bool ended = false;
        for (;;) {
            const char *from = buffer_.get() + begin_;
            const char *newline = static_cast<const char *>(std::memchr(from, '\n', end_ - begin_));
            const std::size_t length = newline ? static_cast<std::size_t>(newline - from) : end_ - begin_;
            // Up to kMaxLineBytes + 1 bytes are kept, one extra so that a CR may follow a line of
            // exactly the limit. For example, 4096 bytes plus CR is 4097 bytes, which fits; after
            // the CR is dropped, the line is not too long.
            const std::size_t room = kMaxLineBytes + 1 - std::min(bytes.size(), kMaxLineBytes + 1);
            bytes.append(from, std::min(length, room));
            // The bytes past the room are dropped, but begin_ still moves past them below.
            if (length > room) tooLong = true;
            if (newline) {
                begin_ += length + 1;
                ended = true;
                break;
            }
            // No newline in view: everything up to end_ has been taken, so refill; if fill fails,
            // the last line, which has no line end, stops here.
            begin_ = end_;
            if (!fill()) break;
        }
        // On a read failure, a partly read line is discarded.
        if (failed_) return false;
        if (!ended && bytes.empty()) return false; // the end of the file
        // Every line is counted, including the empty lines skipped below, so numbers match the
        // file's own lines.
        ++number_;
        if (first_) {
            first_ = false;
            if (std::string_view(bytes).starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
        }
        if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
        // Still over the limit after the CR is dropped means a real character stood past it.
        if (bytes.size() > kMaxLineBytes) {
            bytes.resize(kMaxLineBytes);
            tooLong = true;
        }
        // Empty lines, including a CR alone or a lone byte-order mark, are skipped but stay
        // counted.
        if (bytes.empty() && !tooLong) continue;
        line.number = number_;
        decodeLine(bytes, line.text);
        line.tooLong = tooLong;
        return true;
    }
}

} // namespace mirutana::rules
