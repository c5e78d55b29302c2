#pragma once

#include "drill/FileSystem.h"

namespace mirutana {

// The record folders the teacher chose on the page: the drill's drive "A:\"
// is the record folder and "B:\" the copy folder (the page's settings stand
// in for RECDRV.DAT, which it hands over as the file in the program's
// folder).
class WebFileSystem final : public FileSystem {
public:
    std::unique_ptr<WritableFile> open(const std::string &path, OpenMode mode) override;
    std::optional<std::string> readFile(const std::string &path, std::size_t maxBytes) override;
    std::optional<std::vector<std::string>> listFiles(const std::string &folder) override;
    std::string executableFolder() const override { return "/app/"; }
};

} // namespace mirutana
