#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirutana::drill {

// A file open for writing. Paths given to the file system are the drill's
// own (a record drive such as "A:\" included); the implementation maps them
// to the platform.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    // Writes the bytes; false when the medium refuses them, and then none
    // of them stays (a full medium never leaves half a line).
    virtual bool write(std::string_view bytes) = 0;
    // Flushes the bytes to the device and closes; false when that fails.
    // A file is also closed (without the check) when it is destroyed.
    virtual bool close() = 0;
};

class FileSystem {
public:
    enum class OpenMode {
        Append,  // create when missing, write at the end
        Replace, // create new, an existing file is emptied first
    };

    virtual ~FileSystem() = default;

    // Nothing when the file cannot be opened (missing folder or medium,
    // read-only medium, a name the platform refuses).
    virtual std::unique_ptr<WritableFile> open(const std::string &path, OpenMode mode) = 0;

    // The whole file, at most maxBytes of it; nothing when it cannot be read
    // or is no plain file (a folder, a device, a named pipe).
    virtual std::optional<std::string> readFile(const std::string &path, std::size_t maxBytes) = 0;

    // Names (without folder) of the plain files in a folder; nothing when the
    // folder cannot be read.
    virtual std::optional<std::vector<std::string>> listFiles(const std::string &folder) = 0;

    // The folder of the program's executable, with its final separator.
    virtual std::string executableFolder() const = 0;
};

} // namespace mirutana::drill
