#pragma once

#include "drill/FileSystem.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace mirutana::drill {

// A record file as the viewer shows it: the Windows-31J bytes turned into
// UTF-8 text with one record line per line, every line (the last included)
// ended by "\n", so that the text box shows one empty line after the last
// record line. CR LF, LF and a lone CR each end a line.
//
// Damaged files still show as far as they go: a byte sequence that is no
// Windows-31J character, and every control character other than the tab
// (NUL included), shows as U+FFFD. Only the first kMaxBytes of a file are
// shown, cut back to the last whole line, followed by a line saying so. A
// line of more than kMaxLineBytes (no record line comes near) goes on in the
// next shown line, since the text box lays out a very long line slowly.
class RecordText {
public:
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
    // UTF-8 bytes of one shown line.
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr std::string_view kCutNote =
        "（このファイルは大きすぎるので、はじめの 4 MB だけを表示しています。）";

    // The text for the bytes of a file. Pass up to kMaxBytes + 1 bytes: more
    // than kMaxBytes means the file goes on beyond what is shown.
    static std::string fromBytes(std::string_view bytes);

    // Reads the file and returns its text; an empty text when the file
    // cannot be read (vanished, removed medium, no permission) or is empty.
    // Nothing is ever written.
    static std::string load(FileSystem &files, const std::string &path);
};

} // namespace mirutana::drill
