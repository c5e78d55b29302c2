#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mirutana::drill {

// The two settings of RECDRV.DAT: line 1 the record drive or folder, line 2
// the copy folder (empty: no copies). Values are taken exactly as written,
// blanks included; a folder is written with its final "\".
class Configuration {
public:
    static constexpr const char *kFileName = "RECDRV.DAT";
    static constexpr const char *kDefaultRecordDrive = "A:\\";
    // Two short lines never need more; a larger file is read this far.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    std::string recordDrive = kDefaultRecordDrive;
    std::string copyFolder;

    // Reads the settings from the file's bytes (Windows-31J). Lines end with
    // CR LF; a bare LF or a bare CR, as other editors write, ends a line
    // too. A line that is missing leaves its default. Bytes that are no
    // Windows-31J character read as U+FFFD. A file that starts with the
    // UTF-8 byte-order mark, as some editors save, is read as UTF-8.
    static Configuration parse(std::string_view bytes);

    // The file that parse reads back as these settings: the two lines in
    // Windows-31J, each ended with CR LF. Nothing for a value that no such
    // file can hold (a line break, a character outside Windows-31J).
    std::optional<std::string> bytes() const;
};

} // namespace mirutana::drill
