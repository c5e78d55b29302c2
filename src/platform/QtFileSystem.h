#pragma once

#include "drill/FileSystem.h"
#include "platform/DrivePath.h"

#include <string>

namespace mirutana::platform {

// The computer's files. Drive-letter paths of the drill ("A:\") are mapped
// with DrivePath to folders under the program's data folder; a folder that
// does not exist is a missing medium, so no parent folder is ever created
// when a file is opened.
class QtFileSystem final : public drill::FileSystem {
public:
    // The data folder of the program (Qt's AppDataLocation) and the folder
    // of its executable. Needs the application object to exist.
    QtFileSystem();
    // Explicit folders, for tests. Both with or without their final "/".
    QtFileSystem(std::string dataFolder, std::string executableFolder);

    std::unique_ptr<drill::WritableFile> open(const std::string &path, OpenMode mode) override;
    std::optional<std::string> readFile(const std::string &path, std::size_t maxBytes) override;
    std::optional<std::vector<std::string>> listFiles(const std::string &folder) override;
    std::string executableFolder() const override;

    // Creates the folder of drive A:, the default record drive, so that the
    // program works out of the box; done by the constructors. False when it
    // cannot be made.
    bool ensureDefaultDrive();

    // The path on this computer for one of the drill's paths; empty for one
    // it cannot use (DrivePath).
    std::string nativePath(const std::string &path) const;
    const std::string &dataFolder() const { return dataFolder_; }

private:
    std::string dataFolder_;
    std::string executableFolder_;
    DrivePath drives_;
};

} // namespace mirutana::platform
