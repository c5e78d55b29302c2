/*
 * Tests how RecordFiles signs a pupil in by creating a record file named from the pupil's name and
 * the clock's minute. It can also create a copy in a copy folder, then appends each line to both
 * files. The fixture maps drive-letter paths onto temporary folders and fixes the clock. It keeps
 * one RecordPaths per slot, which create fills and append uses. Tests cover the exact bytes,
 * repeat sign-ins, the record-then-copy order, failing media and refused names.
 */
#include "drill/RecordFiles.h"

#include "fakes/FakeClock.h"
#include "fakes/TempFolder.h"
#include "fakes/TestDrives.h"
#include "platform/QtFileSystem.h"
#include "rules/RecordLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace mirutana::drill {
namespace {

namespace fs = std::filesystem;
using testing::FakeClock;
using testing::TempFolder;
using testing::TestDrives;

const std::string kHeader = "\x83~\x83\x8B\x83^\x83i '\x82\xB3\x82\xAD\x82\xE7'\r\n"; // ミルタナ 'さくら'

class RecordFilesTest : public ::testing::Test {
protected:
    RecordFilesTest() {
        clock.setDate(2026, 6, 15);
        clock.set(9, 5, 27);
    }

    // Where the drill's drive-letter paths land here.
    fs::path drive(char letter) const { return drives.folder(letter); }
    // The fixed clock minute sets this file name; a sign-in in another minute gets another name.
    std::string recordBytes() const { return TempFolder::readBytes(drive('A') / u8"さくら_0615_0905.REC"); }
    std::string copyBytes() const { return TempFolder::readBytes(drive('D') / "kiroku" / u8"さくら.dat"); }
    void useCopyFolder() {
        fs::create_directories(drive('D') / "kiroku");
        // Given in drive-letter form with a trailing backslash; the folder itself is made under
        // drive D's folder.
        copyFolder = drives.path('D') + "kiroku\\";
    }

    // Slot b runs from 1 to 3. create fills that slot's record and copy paths, and append then
    // writes through them.
    bool create(int b, const std::string &name) { return records.create(paths(b), name, recordDrive, copyFolder); }
    bool append(int b, const std::string &line) { return records.append(paths(b), line); }
    RecordPaths &paths(int b) { return pupils.at(static_cast<std::size_t>(b - 1)); }

    TempFolder temp;
    TestDrives drives{temp.path() / "data"};
    std::array<RecordPaths, 3> pupils;
    // copyFolder is empty by default, and then no copy is made.
    std::string recordDrive = drives.path('A');
    std::string copyFolder;
    FakeClock clock;
    platform::QtFileSystem files{(temp.path() / "data").string(), (temp.path() / "program").string()};
    RecordFiles records{files, clock};
};

TEST_F(RecordFilesTest, WithoutCopyFolderWritesTheRecordFileOnly) {
    ASSERT_TRUE(create(2, "さくら"));
    ASSERT_TRUE(append(2, rules::RecordLines::MenuReturnLine("10:00:00")));
    EXPECT_EQ(paths(2).copy, "");
    EXPECT_EQ(recordBytes(), kHeader +
                                 "\x83\x8C\x83x\x83\x8B"
                                 "01,'\x83\x81\x83j\x83\x85\x81[\x82\xD6\x82\xE0\x82\xC7\x82\xE9','10:00:00'\r\n");
    EXPECT_EQ(temp.countFiles(), 1u);
}

TEST_F(RecordFilesTest, SignInTwiceInTheSameMinuteAppendsToTheRecordAndReplacesTheCopy) {
    useCopyFolder();
    ASSERT_TRUE(create(1, "さくら"));
    ASSERT_TRUE(append(1, rules::RecordLines::LevelStartLine(3, "09:05:30")));
    clock.set(9, 5, 59);
    ASSERT_TRUE(create(2, "さくら"));
    const std::string levelStart = "\x83\x8C\x83x\x83\x8B"
                                   "03,'\x83X\x83^\x81[\x83g','09:05:30'\r\n";
    // The same minute gives the same record name, so the second sign-in adds a header after the
    // first pupil's line. The copy, by contrast, is rewritten to hold a header alone.
    EXPECT_EQ(recordBytes(), kHeader + levelStart + kHeader);
    EXPECT_EQ(copyBytes(), kHeader);
    // A later minute gives a new record file.
    clock.set(9, 6, 0);
    ASSERT_TRUE(create(3, "さくら"));
    EXPECT_EQ(TempFolder::readBytes(drive('A') / u8"さくら_0615_0906.REC"), kHeader);
}

TEST_F(RecordFilesTest, TheCheckCanOpenTheRecordFileBeforeItWrites) {
    useCopyFolder();
    ASSERT_TRUE(create(1, "さくら"));
    // Lets the caller write the record line itself and add the copy line afterwards; both come out
    // as the same Windows-31J bytes with CRLF.
    auto file = records.openRecordFile(paths(1));
    ASSERT_TRUE(file);
    ASSERT_TRUE(RecordFiles::writeLine(*file, "'0.4 X 3 = ','1.2',○,8,8'"));
    ASSERT_TRUE(file->close());
    ASSERT_TRUE(records.appendToCopy(paths(1), "'0.4 X 3 = ','1.2',○,8,8'"));
    const std::string line = "'0.4 X 3 = ','1.2',\x81\x9B,8,8'\r\n";
    EXPECT_EQ(recordBytes(), kHeader + line);
    EXPECT_EQ(copyBytes(), kHeader + line);
}

// ---- Failures on real folders --------------------------------------------

struct MissingMedium {
    const char *what;
    std::function<std::string(const TempFolder &, const TestDrives &)> recordDrive;
};

class RecordFilesMediumTest : public RecordFilesTest, public ::testing::WithParamInterface<MissingMedium> {};

TEST_P(RecordFilesMediumTest, SignInFailsAndMakesNothing) {
    useCopyFolder();
    // Only the record drive is bad here; the copy folder exists, so any failure comes from the
    // record side.
    recordDrive = GetParam().recordDrive(temp, drives);
    const std::size_t before = temp.countFiles();
    EXPECT_FALSE(create(1, "さくら"));
    // The record path is set even though writing fails.
    EXPECT_EQ(paths(1).record, recordDrive + "さくら_0615_0905.REC");
    EXPECT_EQ(paths(1).copy, ""); // composed only once the record file is written
    EXPECT_EQ(temp.countFiles(), before);
    EXPECT_FALSE(fs::exists(drive('B')));
}

const std::vector<MissingMedium> kMissingMedia = {
    MissingMedium{"OtherDriveLetter", [](const TempFolder &, const TestDrives &) { return TestDrives::missing(); }},
    MissingMedium{"MissingFolderOnDrive",
                  [](const TempFolder &, const TestDrives &d) { return d.path('A') + "kiroku\\"; }},
    MissingMedium{"MissingFolder", [](const TempFolder &t, const TestDrives &) { return t.prefix() + "usb/"; }},
    // Nothing can be created below a plain file: the stand-in for a
    // read-only medium that also holds for root, who may write anywhere.
    MissingMedium{"FolderIsAPlainFile",
                  [](const TempFolder &t, const TestDrives &) {
                      TempFolder::writeBytes(t.path() / "stick", "");
                      return t.prefix() + "stick/";
                  }},
#ifndef _WIN32
    // The kernel's own folder refuses new files from anyone (Windows has no
    // such folder; a read-only flag on a folder does not stop new files).
    MissingMedium{"ReadOnlyFileSystem", [](const TempFolder &, const TestDrives &) { return std::string("/proc/"); }},
#endif
    // A folder read from bytes that were no Windows-31J.
    MissingMedium{"DamagedConfiguration",
                  [](const TempFolder &, const TestDrives &d) { return d.path('A') + "\xEF\xBF\xBD\\"; }},
};

INSTANTIATE_TEST_SUITE_P(Media, RecordFilesMediumTest, ::testing::ValuesIn(kMissingMedia),
                         [](const auto &info) { return std::string(info.param.what); });

// The record file is written first, so a missing copy folder fails create only afterwards. By then
// the header is on the record drive and the copy path is set.
TEST_F(RecordFilesTest, AMissingCopyFolderFailsAfterTheRecordFileIsWritten) {
    copyFolder = TestDrives::missing();
    EXPECT_FALSE(create(1, "さくら"));
    EXPECT_EQ(recordBytes(), kHeader);
    EXPECT_EQ(paths(1).copy, copyFolder + "さくら.dat");
    // create makes no folder for the copy's drive letter.
    EXPECT_FALSE(fs::exists(drive(copyFolder[0])));
}

TEST_F(RecordFilesTest, ALostRecordFolderStopsBeforeTheCopy) {
    useCopyFolder();
    ASSERT_TRUE(create(1, "さくら"));
    fs::remove_all(drive('A')); // the stick is pulled
    // With the record folder gone, neither file gets the line, so the copy keeps just its header.
    EXPECT_FALSE(append(1, rules::RecordLines::MenuReturnLine("10:00:00")));
    EXPECT_FALSE(records.openRecordFile(paths(1)));
    EXPECT_EQ(copyBytes(), kHeader);
    EXPECT_FALSE(fs::exists(drive('A')));
}

TEST_F(RecordFilesTest, ALostCopyFolderKeepsTheRecordLine) {
    useCopyFolder();
    ASSERT_TRUE(create(1, "さくら"));
    fs::remove_all(drive('D') / "kiroku");
    // The record line is written before the copy fails, and append still returns false. The copy
    // folder is not recreated.
    EXPECT_FALSE(append(1, "'0.4 X 3 = ','1.2',○,8,8'"));
    EXPECT_EQ(recordBytes(), kHeader + "'0.4 X 3 = ','1.2',\x81\x9B,8,8'\r\n");
    EXPECT_FALSE(fs::exists(drive('D') / "kiroku"));
}

TEST_F(RecordFilesTest, ALineWithoutWindows31JCodeIsNotWrittenAnywhere) {
    useCopyFolder();
    ASSERT_TRUE(create(1, "さくら"));
    // The emoji has no Windows-31J code, so neither file gets the line.
    EXPECT_FALSE(append(1, "'0.4 X 3 = ','1.2😀',○,8,8'"));
    EXPECT_EQ(recordBytes(), kHeader);
    EXPECT_EQ(copyBytes(), kHeader);
}

// ---- Names ---------------------------------------------------------------

class RefusedNameTest : public RecordFilesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RefusedNameTest, FailsLikeAMissingMediumAndMakesNothing) {
    useCopyFolder();
    // A refused name makes no file and sets no copy path, just as a missing medium does.
    EXPECT_FALSE(create(1, GetParam()));
    EXPECT_EQ(temp.countFiles(), 0u);
    EXPECT_EQ(paths(1).copy, "");
}

// The refused names are path parts and dot names, device names in any case, characters without a
// Windows-31J code, control characters, and any name whose file name passes 255 bytes.
INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
                         ::testing::Values("../さくら", "..", ".", "a/b", "a\\b", "what?", "CON", "nul", "Com1", "café",
                                           "😀", "tab\there",
                                           // 242 bytes and "_0615_0905.REC" make 256
                                           std::string(242, 'x')));

TEST_F(RecordFilesTest, AcceptsBlanksAndTheLongestNameThatFits) {
    useCopyFolder();
    // 241 bytes of name plus the 14-byte suffix make exactly 255. Blanks, an apostrophe and a
    // comma are accepted as well.
    const std::string longest(255 - std::string("_0615_0905.REC").size(), 'x');
    for (const std::string &name : {std::string("   "), std::string("o'neil, ken"), longest}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(create(1, name));
        EXPECT_TRUE(fs::exists(drive('A') / (name + "_0615_0905.REC")));
        EXPECT_TRUE(fs::exists(drive('D') / "kiroku" / (name + ".dat")));
    }
}

} // namespace
} // namespace mirutana::drill
