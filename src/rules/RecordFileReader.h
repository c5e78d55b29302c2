#pragma once

#include "rules/ByteSource.h"

#include <memory>
#include <string>
#include <string_view>

namespace mirutana::rules {

// Reads a record or copy file line by line through a buffer of fixed size,
// so that memory does not grow with the file. The drill writes Windows-31J
// with CR LF; a file saved again by an editor as UTF-8 (with or without a
// byte-order mark) or with LF alone reads the same.
class RecordFileReader {
public:
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    // A longer line is no line the drill writes; it is cut here and marked.
    static constexpr std::size_t kMaxLineBytes = 4096;

    struct Line {
        int number = 0;   // from 1
        std::string text; // UTF-8, without its line end
        bool tooLong = false;
    };

    explicit RecordFileReader(ByteSource &source);

    // The next line that is not empty; false at the end of the file or
    // when reading failed (see failed()).
    bool next(Line &line);
    bool failed() const { return failed_; }

    // One line's bytes as UTF-8: the line is taken for UTF-8 when it is
    // valid UTF-8 and holds a character beyond ASCII (no line of the drill
    // in Windows-31J is, since its lead bytes are UTF-8 continuation
    // bytes); otherwise it is decoded as Windows-31J. Into `text`, whose
    // room is kept.
    static void decodeLine(std::string_view bytes, std::string &text);

private:
    bool fill();

    ByteSource &source_;
    // Not cleared when made: a year's folder is ten thousand files, each read through it.
    std::unique_ptr<char[]> buffer_;
    std::string bytes_; // the line being read, its room kept from line to line
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    bool first_ = true;
    int number_ = 0;
};

} // namespace mirutana::rules
