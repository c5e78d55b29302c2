#pragma once

#include <optional>
#include <string>

namespace mirutana::platform {

// Where a path of the drill (a record drive such as "A:\" and the file name
// after it) lies on this computer. On Windows a path is used as it is. On
// other systems a path that starts with a drive letter and a colon goes to
// one folder per letter under the program's data folder, with backslashes
// turned into slashes: "A:\" is <data>/drives/A/, "d:\kiroku\x.REC" is
// <data>/drives/D/kiroku/x.REC. A path in Windows' own notation without a
// drive letter, a network path such as \\server\share\ above all, names
// nothing there: it is no path at all, like a missing medium, so that no
// file lands in the current folder with backslashes in its name. Any other
// path is used as written, a relative one relative to the current folder.
class DrivePath {
public:
    // dataFolder: the folder that holds drives/, with or without its final
    // separator.
    explicit DrivePath(std::string dataFolder);

    // Nothing for a path this computer cannot use as written.
    std::optional<std::string> toNative(const std::string &path) const;

    // The folder of one drive letter, with its final separator.
    std::string driveFolder(char letter) const;

    // The mapping used away from Windows, here for every system so that it
    // can be checked anywhere.
    static std::string mapDriveLetter(const std::string &path, const std::string &dataFolder);

    static bool startsWithDriveLetter(const std::string &path);

    // A path that only Windows can follow: one with a backslash but no
    // drive letter ("\\fileserver\kiroku\", "kiroku\").
    static bool isWindowsOnly(const std::string &path);

private:
    std::string dataFolder_;
};

} // namespace mirutana::platform
