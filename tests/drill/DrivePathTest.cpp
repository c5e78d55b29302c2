/*
 * Tests DrivePath, which maps a Windows drive-letter path to drives/<letter in upper case>/ under
 * a data folder. Backslashes become slashes and a doubled separator is collapsed. A path without a
 * letter and colon is left as written. toNative uses the mapping only away from Windows, and there
 * gives no value for paths that only mean something on Windows.
 */
#include "platform/DrivePath.h"

#include <gtest/gtest.h>

namespace mirutana::drill {
namespace {

struct MappingCase {
    const char *path;
    const char *mapped;
};

class DrivePathTest : public ::testing::TestWithParam<MappingCase> {};

// Each case runs with the data folder both with and without its final slash, and both must map the
// same.
TEST_P(DrivePathTest, MapsDriveLettersUnderTheDataFolder) {
    EXPECT_EQ(platform::DrivePath::mapDriveLetter(GetParam().path, "/data/mirutana/"), GetParam().mapped);
    EXPECT_EQ(platform::DrivePath::mapDriveLetter(GetParam().path, "/data/mirutana"), GetParam().mapped);
}

// "A:x.REC" and "A:" count as the drive's root, while "1:\\", ":\\" and "あ:\\" have no drive
// letter and stay unchanged.
INSTANTIATE_TEST_SUITE_P(
    Paths, DrivePathTest,
    ::testing::Values(MappingCase{"A:\\", "/data/mirutana/drives/A/"}, MappingCase{"a:\\", "/data/mirutana/drives/A/"},
                      MappingCase{"A:\\さくら_0615_0905.REC", "/data/mirutana/drives/A/さくら_0615_0905.REC"},
                      MappingCase{"D:\\kiroku\\", "/data/mirutana/drives/D/kiroku/"},
                      MappingCase{"d:\\kiroku\\さくら.dat", "/data/mirutana/drives/D/kiroku/さくら.dat"},
                      MappingCase{"D:\\kiroku", "/data/mirutana/drives/D/kiroku"},
                      MappingCase{"D:/kiroku/", "/data/mirutana/drives/D/kiroku/"},
                      MappingCase{"A:x.REC", "/data/mirutana/drives/A/x.REC"},
                      MappingCase{"A:", "/data/mirutana/drives/A/"},
                      MappingCase{"Z:\\\\x\\", "/data/mirutana/drives/Z/x/"},
                      // Used as written.
                      MappingCase{"/media/usb/", "/media/usb/"}, MappingCase{"/media/usb/x.REC", "/media/usb/x.REC"},
                      MappingCase{"kiroku/x.REC", "kiroku/x.REC"}, MappingCase{"x.REC", "x.REC"}, MappingCase{"", ""},
                      MappingCase{"1:\\", "1:\\"}, MappingCase{":\\", ":\\"}, MappingCase{"あ:\\", "あ:\\"}));

// driveFolder takes a lower-case letter and names the folder in upper case.
TEST(DrivePath, UsesTheMappingAwayFromWindows) {
    const platform::DrivePath drives("/data/mirutana");
    EXPECT_EQ(drives.driveFolder('a'), "/data/mirutana/drives/A/");
#ifdef _WIN32
    EXPECT_EQ(drives.toNative("A:\\x.REC"), "A:\\x.REC");
#else
    EXPECT_EQ(drives.toNative("A:\\x.REC"), "/data/mirutana/drives/A/x.REC");
    EXPECT_EQ(drives.toNative("/media/usb/x.REC"), "/media/usb/x.REC");
#endif
}

// Paths in Windows' notation without a drive letter name nothing here:
// never a file with backslashes in its name in the current folder.
TEST(DrivePath, WindowsOnlyPathsAreNoPathsAwayFromWindows) {
    const platform::DrivePath drives("/data/mirutana");
    const struct {
        const char *path;
        bool windowsOnly;
    } cases[] = {
        {"\\\\fileserver\\kiroku\\", true},
        {"\\\\fileserver\\kiroku\\x.REC", true},
        {"kiroku\\", true},
        {"\\kiroku\\x.REC", true},
        {"A:\\kiroku\\", false},
        {"/media/usb/", false},
        {"", false},
    };
    // isWindowsOnly is checked on every platform; toNative's empty result only away from Windows.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::DrivePath::isWindowsOnly(c.path), c.windowsOnly);
#ifndef _WIN32
        // toNative gives a path exactly when the path is not Windows-only; an empty path still
        // gives one.
        EXPECT_EQ(drives.toNative(c.path).has_value(), !c.windowsOnly);
#endif
    }
}

} // namespace
} // namespace mirutana::drill
