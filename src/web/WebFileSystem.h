#pragma once

#include "drill/Configuration.h"
#include "drill/FileSystem.h"

namespace mirutana::web {

// The record folders the teacher chose on the page: the drill's drive "A:\"
// is the record folder and "B:\" the copy folder. The page's settings stand
// in for RECDRV.DAT: the file in the program's folder is written here from
// them, and the drill reads it as on the desktop.
class WebFileSystem final : public drill::FileSystem {
public:
    static constexpr const char *kCopyDrive = "B:\\";

    // The settings the drill's start-up reads: copies or none.
    void setCopies(bool copies) { configuration_.copyFolder = copies ? kCopyDrive : ""; }

    std::unique_ptr<drill::WritableFile> open(const std::string &path, OpenMode mode) override;
    std::optional<std::string> readFile(const std::string &path, std::size_t maxBytes) override;
    std::optional<std::vector<std::string>> listFiles(const std::string &folder) override;
    std::string executableFolder() const override { return "/app/"; }

private:
    drill::Configuration configuration_;
};

} // namespace mirutana::web
