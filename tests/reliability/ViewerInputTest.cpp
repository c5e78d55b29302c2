#include "drill/RecordText.h"
#include "fakes/TempFolder.h"
#include "platform/QtFileSystem.h"
#include "ui/RecordViewer.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace mirutana::testing {
namespace {

namespace fs = std::filesystem;

// Files in a:\ that are no record files at all, chosen in the real viewer:
// each shows as far as it can be shown, none hangs the viewer or is
// changed by it. Links to a device or a named pipe are listed (as the links
// they are) and show nothing.
TEST(ViewerInput, BinaryEndlessAndEmptyFilesShowWithoutHarm) {
    TempFolder tmp;
    platform::QtFileSystem files((tmp.path() / "data").string(), (tmp.path() / "exe").string());
    const fs::path drive = files.nativePath(ui::RecordViewer::kFolder);
    // A real program is as binary as a file gets, and several megabytes.
    fs::copy_file(MIRUTANA_DRILL_WORKER, drive / "program.rec");
    TempFolder::writeBytes(drive / "empty.rec", "");
    std::string everyByte;
    for (int i = 0; i < 256 * 64; ++i) everyByte += static_cast<char>(i % 256 ^ i / 256);
    TempFolder::writeBytes(drive / "bytes.rec", everyByte);
    fs::create_symlink("/dev/zero", drive / "endless.rec");
    ::mkfifo((tmp.path() / "pipe").c_str(), 0600);
    fs::create_symlink(tmp.path() / "pipe", drive / "pipe.rec");
    const auto before = [&] {
        std::map<std::string, std::string> contents;
        for (const auto &entry : fs::directory_iterator(drive))
            if (entry.is_regular_file() && !entry.is_symlink())
                contents[entry.path().filename().string()] = TempFolder::readBytes(entry.path());
        return contents;
    };
    const auto contentsBefore = before();

    ui::RecordViewer viewer(files);
    std::map<std::string, std::string> shown;
    QStringList listed;
    QTimer::singleShot(0, &viewer, [&] {
        for (int i = 0; i < viewer.fileList()->count(); ++i) listed << viewer.fileList()->item(i)->text();
        for (const QString &name : listed) {
            viewer.showFile(name);
            shown[name.toStdString()] = viewer.recordText()->toPlainText().toStdString();
        }
        viewer.backButton()->click();
    });
    ASSERT_TRUE(viewer.showRecords());

    EXPECT_TRUE(listed.contains("program.rec"));
    EXPECT_TRUE(listed.contains("bytes.rec"));
    EXPECT_TRUE(listed.contains("empty.rec"));
    EXPECT_EQ(shown["empty.rec"], "");
    for (const auto &[name, text] : shown) {
        SCOPED_TRACE(name);
        EXPECT_LE(text.size(), 3 * drill::RecordText::kMaxBytes + 4096); // one replacement mark per byte at most
        EXPECT_EQ(text.find('\0'), std::string::npos);
    }
    // A device that never ends and a pipe that never delivers show nothing.
    EXPECT_EQ(shown["endless.rec"], "");
    EXPECT_EQ(shown["pipe.rec"], "");
    EXPECT_FALSE(shown["program.rec"].empty());
    EXPECT_EQ(before(), contentsBefore);
}

} // namespace
} // namespace mirutana::testing
