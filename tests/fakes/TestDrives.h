#pragma once

#include "fakes/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace mirutana::testing {

// The drill's drive letters in the tests, true on both systems. Away from
// Windows the drill maps "A:\" to <data>/drives/A/: the tests name "A:\" and
// look in that folder. On Windows a drive letter is the computer's own drive,
// never to be written by a test: the tests name that same folder by its real
// path instead, and a missing medium is a letter that no drive has.
class TestDrives {
public:
    explicit TestDrives(std::filesystem::path dataFolder) : data_(std::move(dataFolder)) {}

    // Where files written through path(letter) land.
    std::filesystem::path folder(char letter) const { return data_ / "drives" / std::string(1, letter); }

    // The path the drill is given for the drive, with its final separator.
    std::string path(char letter) const {
#ifdef _WIN32
        std::string native = TempFolder::utf8(folder(letter));
        std::replace(native.begin(), native.end(), '/', '\\');
        return native + "\\";
#else
        return std::string(1, letter) + ":\\";
#endif
    }

    // A drive with no medium: "B:\" here, on Windows the first free letter.
    static std::string missing() {
#ifdef _WIN32
        const DWORD used = GetLogicalDrives();
        for (char letter = 'B'; letter <= 'Z'; ++letter)
            if (!(used & (1u << (letter - 'A')))) return std::string(1, letter) + ":\\";
        return "?:\\"; // no letter free: no path at all
#else
        return "B:\\";
#endif
    }

private:
    std::filesystem::path data_;
};

} // namespace mirutana::testing
