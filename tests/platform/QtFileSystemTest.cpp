/*
 * Exercises QtFileSystem against a temporary folder. The tests cover how drive-letter paths map
 * onto folders under the data folder, and how files open for append or replace without any folder
 * being created. They also cover how write and close failures are reported, reads with a byte
 * limit, and the sorted listing of plain files. The fixture gives each test its own TempFolder,
 * test drives and file system. Some expectations differ under _WIN32, where drive letters and
 * network paths belong to the system.
 */
#include "platform/QtFileSystem.h"

#include "fakes/TempFolder.h"
#include "fakes/TestDrives.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <filesystem>

namespace mirutana::platform {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TestDrives;

class QtFileSystemTest : public ::testing::Test {
protected:
    // The data folder below the temporary folder, handed to both TestDrives and QtFileSystem.
    fs::path data() const { return temp.path() / "data"; }
    fs::path driveA() const { return drives.folder('A'); }

    // True only if open, write and close all succeed; evaluation stops at the first failure.
    bool writeFile(const std::string &path, drill::FileSystem::OpenMode mode, const std::string &bytes) {
        auto file = files.open(path, mode);
        return file && file->write(bytes) && file->close();
    }

    // Members initialise in declaration order, and drives and files both call data(), which reads
    // temp, so temp must stay first.
    TempFolder temp;
    TestDrives drives{data()};
    QtFileSystem files{TempFolder::utf8(data()), TempFolder::utf8(temp.path() / "program")};
};

TEST_F(QtFileSystemTest, MakesTheFolderOfDriveAAndMapsDriveLetters) {
    EXPECT_TRUE(fs::is_directory(driveA()));
    EXPECT_FALSE(fs::exists(data() / "drives" / "B"));
#ifdef _WIN32
    // A drive letter and a network path are Windows' own: used as written.
    EXPECT_EQ(files.nativePath("A:\\さくら_0615_0905.REC"), "A:\\さくら_0615_0905.REC");
    // A network path is likewise passed through untouched on Windows.
    EXPECT_EQ(files.nativePath("\\\\fileserver\\kiroku\\"), "\\\\fileserver\\kiroku\\");
#else
    // Elsewhere drive A maps to its folder, with the backslash turned into a path separator.
    EXPECT_EQ(files.nativePath("A:\\さくら_0615_0905.REC"), TempFolder::utf8(driveA() / u8"さくら_0615_0905.REC"));
    // A lower-case drive letter is accepted, and a trailing backslash becomes a trailing slash.
    EXPECT_EQ(files.nativePath("a:\\"), TempFolder::utf8(driveA()) + "/");
    // A network path has no mapping here and gives an empty string.
    EXPECT_EQ(files.nativePath("\\\\fileserver\\kiroku\\"), "");
#endif
    // A path already native is returned as it is.
    EXPECT_EQ(files.nativePath("/media/usb/x.REC"), "/media/usb/x.REC");
    // The executable folder is the second constructor argument, reported with a trailing slash.
    EXPECT_EQ(files.executableFolder(), TempFolder::utf8(temp.path() / "program") + "/");
}

TEST_F(QtFileSystemTest, WritesThroughDriveLettersWithJapaneseNames) {
    // The bytes reach the file unchanged, not re-encoded, while the Japanese file name must
    // survive as a UTF-8 path.
    ASSERT_TRUE(
        writeFile(drives.path('A') + "さくら_0615_0905.REC", drill::FileSystem::OpenMode::Append, "\x82\xB3\r\n"));
    EXPECT_EQ(TempFolder::readBytes(driveA() / u8"さくら_0615_0905.REC"), "\x82\xB3\r\n");
    const auto names = files.listFiles(drives.path('A'));
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, std::vector<std::string>{"さくら_0615_0905.REC"});
}

TEST_F(QtFileSystemTest, AppendKeepsWhatIsThereAndReplaceEmptiesIt) {
    const std::string path = temp.prefix() + "x.REC";
    TempFolder::writeBytes(path, "old\r\n");
    ASSERT_TRUE(writeFile(path, drill::FileSystem::OpenMode::Append, "new\r\n"));
    EXPECT_EQ(TempFolder::readBytes(path), "old\r\nnew\r\n");
    // Replace empties the file before writing, so only the new line remains.
    ASSERT_TRUE(writeFile(path, drill::FileSystem::OpenMode::Replace, "only\r\n"));
    EXPECT_EQ(TempFolder::readBytes(path), "only\r\n");
    // Replace also creates a file that does not exist yet.
    ASSERT_TRUE(writeFile(temp.prefix() + "new.dat", drill::FileSystem::OpenMode::Replace, "a"));
    EXPECT_EQ(TempFolder::readBytes(temp.path() / "new.dat"), "a");
}

TEST_F(QtFileSystemTest, NeverMakesAMissingFolder) {
    // The paths are a missing drive, a missing folder under drive A, and one or two missing
    // folders below the temporary folder; both modes must fail on each.
    for (const std::string &path : {TestDrives::missing() + "x.REC", drives.path('A') + "kiroku\\x.REC",
                                    temp.prefix() + "usb/x.REC", temp.prefix() + "usb/deeper/x.REC"}) {
        for (const auto mode : {drill::FileSystem::OpenMode::Append, drill::FileSystem::OpenMode::Replace})
            EXPECT_FALSE(files.open(path, mode)) << path;
    }
    // No attempt leaves a folder behind.
    EXPECT_FALSE(fs::exists(data() / "drives" / "B"));
    EXPECT_FALSE(fs::exists(driveA() / "kiroku"));
    EXPECT_FALSE(fs::exists(temp.path() / "usb"));
}

TEST_F(QtFileSystemTest, RefusesPlacesThatCannotHoldTheFile) {
    TempFolder::writeBytes(temp.path() / "plain", "x");
    fs::create_directory(temp.path() / "folder");
    // Below a plain file, a folder itself, the kernel's read-only folder (it
    // refuses root too, where a read-only permission would not), no path.
    std::vector<std::string> paths{temp.prefix() + "plain/x.REC", temp.prefix() + "folder", std::string()};
#ifndef _WIN32
    // Per the comment above, /proc refuses file creation even for root.
    paths.push_back("/proc/x.REC");
#endif
    for (const std::string &path : paths) {
        EXPECT_FALSE(files.open(path, drill::FileSystem::OpenMode::Append)) << path;
    }
    // The attempt below the plain file leaves its content untouched.
    EXPECT_EQ(TempFolder::readBytes(temp.path() / "plain"), "x");
}

// Linux only: Windows has no full device to stand in for a full medium.
#ifndef _WIN32
TEST_F(QtFileSystemTest, ReportsAFullMedium) {
    // /dev/full opens, but every write to it fails for lack of space.
    ASSERT_TRUE(fs::exists("/dev/full")) << "the full device stands in for a full medium";
    auto file = files.open("/dev/full", drill::FileSystem::OpenMode::Append);
    ASSERT_TRUE(file);
    const bool written = file->write("line\r\n");
    const bool closed = file->close();
    // The write must already report the failure, so buffering may not hide it until close.
    EXPECT_FALSE(written);
    EXPECT_FALSE(closed);
    // After a failed close, further writes fail too.
    EXPECT_FALSE(file->write("more"));
}
#endif

TEST_F(QtFileSystemTest, CloseIsFinalAndDestroyingClosesToo) {
    const std::string path = temp.prefix() + "x.REC";
    {
        auto file = files.open(path, drill::FileSystem::OpenMode::Append);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->write("a"));
        // A second close still returns true, but a write after close fails.
        EXPECT_TRUE(file->close());
        EXPECT_TRUE(file->close());
        EXPECT_FALSE(file->write("b"));
    }
    {
        auto file = files.open(path, drill::FileSystem::OpenMode::Append);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->write("c"));
    }
    // "ac": the second file was never closed explicitly, yet its destruction flushed "c"; "b"
    // never reached the file.
    EXPECT_EQ(TempFolder::readBytes(path), "ac");
}

TEST_F(QtFileSystemTest, ReadsAtMostTheGivenBytes) {
    const std::string a = drives.path('A');
    TempFolder::writeBytes(driveA() / "RECDRV.DAT", "A:\\\r\nD:\\\r\n");
    EXPECT_EQ(files.readFile(a + "RECDRV.DAT", 1000), "A:\\\r\nD:\\\r\n");
    // A limit of 3 returns the first three bytes, and 0 returns an empty string, not nullopt.
    EXPECT_EQ(files.readFile(a + "RECDRV.DAT", 3), "A:\\");
    EXPECT_EQ(files.readFile(a + "RECDRV.DAT", 0), "");
    // A missing file, a folder and an empty path all give nullopt.
    EXPECT_EQ(files.readFile(a + "missing.DAT", 1000), std::nullopt);
    EXPECT_EQ(files.readFile(a, 1000), std::nullopt);
    EXPECT_EQ(files.readFile("", 1000), std::nullopt);
}

TEST_F(QtFileSystemTest, ListsThePlainFilesOfAFolderSorted) {
    // No two names that differ only in case: Windows takes them for one.
    for (const char *name : {"b.rec", "A.REC", "さくら_0615_0905.REC", "a2.rec", ".hidden.rec"})
        TempFolder::writeBytes(driveA() / TempFolder::fromUtf8(name), "");
    // A folder whose name looks like a record file must not be listed.
    fs::create_directory(driveA() / "folder.rec");
    const auto names = files.listFiles(drives.path('A'));
    ASSERT_TRUE(names);
    // The expected order matches the byte order of the UTF-8 names: the dot name first, the kana
    // name last.
    EXPECT_EQ(*names, (std::vector<std::string>{".hidden.rec", "A.REC", "a2.rec", "b.rec", "さくら_0615_0905.REC"}));
    // A folder that cannot be read gives nullopt, while an existing empty folder gives an empty
    // list, so callers can tell the two apart.
    EXPECT_EQ(files.listFiles(TestDrives::missing()), std::nullopt);
    EXPECT_EQ(files.listFiles(temp.prefix() + "missing/"), std::nullopt);
    fs::create_directory(temp.path() / "empty");
    EXPECT_EQ(files.listFiles(temp.prefix() + "empty/"), std::vector<std::string>{});
}

// Linux only: Windows takes the data folder from the user's profile, where
// a test must not write.
#ifndef _WIN32
TEST(QtFileSystemDefaults, UseQtsDataFolderAndTheProgramsFolder) {
    TempFolder home;
    // The variable is saved so it can be restored; isNull tells "unset" apart from "set but
    // empty".
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.path().string()));
    // Both files and expected are taken while the override is in force; restoring it afterwards
    // keeps other tests from seeing it.
    const QtFileSystem files;
    const std::string expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString() + "/";
    if (before.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", before);

    // rfind with position 0 is a prefix test: the data folder must lie inside the temporary home.
    EXPECT_EQ(files.dataFolder().rfind(home.path().string(), 0), 0u) << files.dataFolder();
    EXPECT_EQ(files.dataFolder(), expected);
    // Default construction has already made drives/A.
    EXPECT_TRUE(fs::is_directory(files.dataFolder() + "drives/A"));
    EXPECT_EQ(files.executableFolder(), QCoreApplication::applicationDirPath().toStdString() + "/");
}
#endif

} // namespace
} // namespace mirutana::platform
