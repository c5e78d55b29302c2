// The drill on a real Windows record drive and network share. Runs only where
// MIRUTANA_TEMPORARY_DRIVES says that A: and \\fileserver\kiroku\ are
// temporary folders (scripts/test-windows.sh maps them so under Wine): on
// any other computer they may be a pupil's floppy or a school's server.
#include "drill/DrillHarness.h"
#include "drill/FloppyMessage.h"
#include "drill/WorkedExampleLesson.h"
#include "fakes/WorkedExample.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace mirutana::testing {
namespace {

namespace fs = std::filesystem;

const std::string kDrive = "A:\\";
const std::string kShare = "\\\\fileserver\\kiroku\\";

fs::path utf8Path(const std::string &path) { return TempFolder::fromUtf8(path); }

class WindowsPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char *temporary = std::getenv("MIRUTANA_TEMPORARY_DRIVES");
        // Only scripts/test-windows.sh runs this (ctest label windows_drives),
        // with A: and the share mapped to temporary folders; anywhere else
        // it writes nothing and fails.
        ASSERT_TRUE(temporary != nullptr && std::string_view(temporary) == "1")
            << "A: and " << kShare << " are not known to be temporary folders";
        drivesAreTemporary_ = true;
        // The program runs in the school's code page (no UTF-8 manifest here).
        if (const char *codePage = std::getenv("MIRUTANA_CODE_PAGE")) {
            ASSERT_EQ(std::to_string(GetACP()), codePage);
        }
        ASSERT_TRUE(fs::is_directory(utf8Path(kDrive)));
        ASSERT_TRUE(fs::is_directory(utf8Path(kShare)));
        fs::create_directories(tmp.path() / "exe");
    }
    void TearDown() override {
        // Only the files the drill makes here, never anything else on them.
        if (!drivesAreTemporary_) return;
        std::error_code ignored;
        for (const std::string &path : made) fs::remove(utf8Path(path), ignored);
    }

    void writeConfiguration(const std::string &bytes) {
        TempFolder::writeBytes(tmp.path() / "exe" / "RECDRV.DAT", bytes);
    }

    TempFolder tmp;
    platform::QtFileSystem files{folderIn(tmp, "data"), folderIn(tmp, "exe")};
    std::vector<std::string> made{kDrive + kWorkedExampleRecordName, kShare + kWorkedExampleCopyName};
    bool drivesAreTemporary_ = false;
};

// RECDRV.DAT names the floppy and the share as a school writes it; the files
// the drill leaves there are the ones it leaves in folders on Linux.
TEST_F(WindowsPathsTest, WorkedExampleOnTheFloppyAndTheShare) {
    writeConfiguration(kDrive + "\r\n" + kShare + "\r\n");
    WorkedExampleLesson lesson(files);
    lesson.startUp();
    ASSERT_EQ(lesson.drill.configuration().recordDrive, kDrive);
    ASSERT_EQ(lesson.drill.configuration().copyFolder, kShare);
    lesson.play();

    EXPECT_TRUE(lesson.view.messages.empty());
    EXPECT_EQ(lesson.endBannerCaption, "出題数(5) ○○○○×");
    EXPECT_EQ(lesson.drill.band(lesson.one).recordPaths().record, kDrive + kWorkedExampleRecordName);
    EXPECT_EQ(lesson.drill.band(lesson.one).recordPaths().copy, kShare + kWorkedExampleCopyName);
    // Read back once by Qt and once by the C++ library, from the Japanese
    // names as Windows lists them.
    EXPECT_EQ(files.readFile(kDrive + kWorkedExampleRecordName, 1 << 20), kWorkedExampleFile);
    EXPECT_EQ(files.readFile(kShare + kWorkedExampleCopyName, 1 << 20), kWorkedExampleFile);
    EXPECT_EQ(TempFolder::readBytes(utf8Path(kDrive + kWorkedExampleRecordName)), kWorkedExampleFile);
    EXPECT_EQ(TempFolder::readBytes(utf8Path(kShare + kWorkedExampleCopyName)), kWorkedExampleFile);
    const auto listed = files.listFiles(kDrive);
    ASSERT_TRUE(listed.has_value());
    EXPECT_NE(std::find(listed->begin(), listed->end(), kWorkedExampleRecordName), listed->end());
}

// A drive with no medium and a share that is not there stop the sign-in with
// the floppy message, as a missing folder does on Linux.
TEST_F(WindowsPathsTest, MissingDriveOrShareIsTheFloppyMessage) {
    for (const std::string &configuration : {std::string("B:\\\r\n"), kDrive + "\r\n\\\\fileserver\\absent\\\r\n"}) {
        SCOPED_TRACE(configuration);
        writeConfiguration(configuration);
        WorkedExampleLesson lesson(files);
        lesson.startUp();
        lesson.view.at(1).name = "さくら";
        lesson.view.at(1).setSize = 5;
        lesson.drill.signIn(lesson.one);
        // The record file is written before the share is found missing; a
        // failed sign-in leaves the band without its name, so look on A:.
        if (const auto written = files.listFiles(kDrive))
            for (const std::string &name : *written)
                if (name.rfind("さくら_", 0) == 0) made.push_back(kDrive + name);
        EXPECT_EQ(lesson.view.messages, std::vector<std::string>{drill::FloppyMessage::kText});
        EXPECT_TRUE(lesson.view.panelShown(lesson.one, drill::DrillView::Panel::SignIn));
        EXPECT_FALSE(fs::exists(utf8Path(kShare + kWorkedExampleCopyName)));
        TearDown();
    }
}

} // namespace
} // namespace mirutana::testing
