#include "ui/RecordViewer.h"
#include "fakes/WorkedExample.h"

#include "drill/RecordText.h"
#include "platform/QtFileSystem.h"
#include "rules/Windows31J.h"
#include "ui/FontCatalog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace mirutana::ui {
namespace {

// Gives one string per QTextBlock, in document order. A text that ends in a line break has a
// trailing empty block, which is why the expected lists below end with "".
QStringList shownLines(const QPlainTextEdit *text) {
    QStringList lines;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) lines << block.text();
    return lines;
}

// Gives the item texts in display order, so comparisons also check the order in which the viewer
// lists files.
QStringList listed(const QListWidget *list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

// The viewer on real files: drive a:\ is a folder under a temporary data
// folder, as the program maps it.
class RecordViewerTest : public ::testing::Test {
protected:
    // The drive path comes from files.nativePath, so the test writes exactly where the viewer
    // looks. The timer is single-shot with interval 0, so the steps run once, at the first pass of
    // the event loop after showRecords starts. connect wires its handler once per fixture.
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        drive = QString::fromStdString(files.nativePath("a:\\"));
        ASSERT_TRUE(QDir(drive).exists());
        whileShown.setSingleShot(true);
        whileShown.setInterval(0);
        connect();
    }

    // Writes raw bytes with no text conversion, so each test controls the encoding and the line
    // ends. A failed ASSERT here returns only from this helper, not from the calling test.
    void write(const QString &name, const std::string &bytes) {
        QFile file(drive + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }

    // Opens the viewer as "学習記録を見る" does; while it is shown, runs the
    // steps and then presses "もどる". Returns what showRecords returned.
    bool open(const std::function<void()> &steps = [] {}) {
        // steps_ and ran are reset first, so steps from an earlier opening never run again. The
        // timer must start before showRecords because that call blocks while the viewer is shown.
        // If showRecords returns false without showing the viewer, stop keeps the pending timeout
        // from firing in a later event loop.
        steps_ = steps;
        ran = false;
        whileShown.start();
        const bool opened = viewer.showRecords();
        whileShown.stop();
        return opened;
    }

    // The name must match exactly one item. The click lands on the item's centre in viewport
    // coordinates, which is the frame that visualItemRect uses, so the viewer reacts as it would
    // to a real mouse click.
    void click(const QString &name) {
        const auto items = viewer.fileList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        const QRect place = viewer.fileList()->visualItemRect(items[0]);
        QTest::mouseClick(viewer.fileList()->viewport(), Qt::LeftButton, {}, place.center());
    }

    // Every file of the drive with its bytes, to show that nothing was written.
    std::map<QString, QByteArray> driveContents() const {
        // Includes hidden files. QDir::Files leaves directories out. A file that cannot be opened
        // gets a placeholder value, so the before/after maps still compare entry by entry.
        std::map<QString, QByteArray> contents;
        for (const QString &name : QDir(drive).entryList(QDir::Files | QDir::Hidden)) {
            QFile file(drive + name);
            contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
        return contents;
    }

    QTemporaryDir temp;
    // Declared after temp, so the temporary directory already exists when the data and program
    // folders are derived from it.
    platform::QtFileSystem files{temp.filePath("data").toStdString(), temp.filePath("program").toStdString()};
    QString drive;
    // Declared after files, which it is constructed from; members are initialised in declaration
    // order.
    RecordViewer viewer{files};
    QTimer whileShown;
    bool ran = false;
    // Set by the timer handler: true only if, while the steps ran, the viewer was both visible and
    // the active modal widget.
    bool modalWhileShown = false;

private:
    // If the viewer is still visible after the click on もどる, the handler records a failure and
    // hides the viewer itself, so that showRecords returns and the test does not hang.
    void connect() {
        QObject::connect(&whileShown, &QTimer::timeout, [this] {
            ran = true;
            modalWhileShown = viewer.isVisible() && QApplication::activeModalWidget() == &viewer;
            steps_();
            viewer.backButton()->click();
            if (viewer.isVisible()) {
                ADD_FAILURE() << "もどる did not hide the viewer";
                viewer.hide();
            }
        });
    }
    std::function<void()> steps_;
};

// These properties are checked without showing the viewer, so they must already be set when the
// viewer is constructed.
TEST_F(RecordViewerTest, HasItsTitleFontsAndLayout) {
    EXPECT_EQ(viewer.windowTitle(), "記録を見る");
    EXPECT_EQ(viewer.font().family(), FontCatalog::family(FontCatalog::Face::PGothic));
    EXPECT_DOUBLE_EQ(viewer.font().pointSizeF(), 12);
    EXPECT_EQ(viewer.recordText()->geometry(), QRect(4, 4, 709, 725));
    EXPECT_EQ(viewer.recordText()->font().family(), FontCatalog::family(FontCatalog::Face::Gothic));
    EXPECT_DOUBLE_EQ(viewer.recordText()->font().pointSizeF(), 14.25);
    EXPECT_EQ(viewer.recordText()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(viewer.fileList()->geometry(), QRect(752, 76, 245, 374));
    EXPECT_EQ(viewer.fileList()->font(), viewer.font());
    EXPECT_EQ(viewer.backButton()->geometry(), QRect(752, 4, 245, 65));
    EXPECT_EQ(viewer.backButton()->text(), "もどる");
    EXPECT_EQ(viewer.backButton()->font().family(), FontCatalog::family(FontCatalog::Face::Gothic));
    EXPECT_DOUBLE_EQ(viewer.backButton()->font().pointSizeF(), 24);
    EXPECT_EQ(viewer.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(viewer.windowFlags() & Qt::WindowMaximizeButtonHint);
}

// The worked example gives twelve lines. The thirteenth, empty block follows the text's last line
// break.
TEST_F(RecordViewerTest, ShowsTheWorkedExampleAsItsTwelveLinesAndOneEmptyLine) {
    write("さくら_0615_0905.REC", testing::workedExampleBytes());
    QStringList shown;
    ASSERT_TRUE(open([&] {
        click("さくら_0615_0905.REC");
        shown = shownLines(viewer.recordText());
    }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(modalWhileShown);
    ASSERT_EQ(shown.size(), 13);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(shown[i], QString::fromUtf8(testing::kWorkedExampleLines[i])) << "line " << i + 1;
    EXPECT_EQ(shown[12], "");
    EXPECT_FALSE(viewer.isVisible());
}

// Only regular files whose extension is exactly "rec", in any letter case, are listed, by bare
// name and in order. The .dat, .record and .rec.bak files, "grec" (which has no dot) and the
// folder named folder.rec are all left out.
TEST_F(RecordViewerTest, ListsRecordFilesInAnyCaseByTheirBareNames) {
    for (const char *name : {"a.rec", "b.REC", "c.Rec", "さくら.dat", "d.DAT", "e.record", "f.rec.bak", "grec"})
        write(name, "x\r\n");
    ASSERT_TRUE(QDir(drive).mkdir("folder.rec"));
    QStringList names;
    ASSERT_TRUE(open([&] { names = listed(viewer.fileList()); }));
    EXPECT_EQ(names, (QStringList{"a.rec", "b.REC", "c.Rec"}));
}

TEST_F(RecordViewerTest, EveryOpeningStartsWithAnEmptyTextAndAFreshList) {
    write("a.REC", testing::workedExampleBytes());
    QString textAfterClick, textAtSecondOpening, textAtThirdOpening;
    QStringList secondList;
    ASSERT_TRUE(open([&] {
        click("a.REC");
        textAfterClick = viewer.recordText()->toPlainText();
    }));
    EXPECT_FALSE(textAfterClick.isEmpty());
    // Hidden, not closed: it keeps its text until the next opening.
    EXPECT_EQ(viewer.recordText()->toPlainText(), textAfterClick);

    // a.REC is deleted between openings, so its absence from secondList shows that the list is
    // read again from disk at each opening.
    write("b.REC", "b\r\n");
    QFile::remove(drive + "a.REC");
    ASSERT_TRUE(open([&] {
        textAtSecondOpening = viewer.recordText()->toPlainText();
        secondList = listed(viewer.fileList());
        click("b.REC");
    }));
    EXPECT_EQ(textAtSecondOpening, "");
    EXPECT_EQ(secondList, QStringList{"b.REC"});

    ASSERT_TRUE(open([&] { textAtThirdOpening = viewer.recordText()->toPlainText(); }));
    EXPECT_EQ(textAtThirdOpening, "");
}

// The first opening reports frameGeometry, which includes the window frame: (0,0,1024,740). After
// もどる only hides the window, the next opening keeps the geometry set inside the steps. After
// close, the next opening places the window at (0,0,1024,740) again.
TEST_F(RecordViewerTest, EveryLoadPlacesTheWindowAtTheTopLeftAtItsSize) {
    QRect first, afterHide, afterClose;
    ASSERT_TRUE(open([&] {
        first = viewer.frameGeometry();
        viewer.setGeometry(100, 120, 600, 500);
    }));
    // Hidden by もどる: the window is not loaded again, so it keeps its place.
    ASSERT_TRUE(open([&] {
        afterHide = viewer.geometry();
        viewer.setGeometry(100, 120, 600, 500);
        // Closing from inside the steps leaves the viewer hidden, so the timer handler's later
        // click on もどる finds it invisible and adds no failure.
        viewer.close(); // the frame's close button
        EXPECT_FALSE(viewer.isVisible());
    }));
    ASSERT_TRUE(open([&] { afterClose = viewer.frameGeometry(); }));
    EXPECT_EQ(first, QRect(0, 0, 1024, 740));
    EXPECT_EQ(afterHide, QRect(100, 120, 600, 500));
    EXPECT_EQ(afterClose, QRect(0, 0, 1024, 740));
}

// With the drive's folder removed, showRecords returns false without showing anything. The timer
// therefore never fires (ran stays false), and no message box or other top-level window is left
// visible.
TEST_F(RecordViewerTest, AnUnreadableFolderShowsNoWindowAndNoMessage) {
    ASSERT_TRUE(QDir(drive).removeRecursively());
    EXPECT_FALSE(open());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
}

// 300 lines make the text taller than its box, so the scroll bar's maximum is above 0. A second
// click on the same file, made after scrolling to the bottom and moving the cursor to the end,
// must bring both the scroll bar and the cursor back to 0.
TEST_F(RecordViewerTest, ShowsEveryChosenFileFromTheTop) {
    std::string longFile;
    // The ○ is written as its Windows-31J bytes; the * takes the encoded value from what encode
    // returns.
    for (int i = 0; i < 300; ++i) longFile += "'0.4 X 3 = ','1.2'," + *rules::Windows31J::encode("○") + ",8,8'\r\n";
    write("long.REC", longFile);
    int maximum = 0, afterSecondClick = -1, cursorAt = -1;
    ASSERT_TRUE(open([&] {
        click("long.REC");
        QScrollBar *bar = viewer.recordText()->verticalScrollBar();
        maximum = bar->maximum();
        bar->setValue(bar->maximum());
        viewer.recordText()->moveCursor(QTextCursor::End);
        click("long.REC");
        afterSecondClick = bar->value();
        cursorAt = viewer.recordText()->textCursor().position();
    }));
    EXPECT_GT(maximum, 0);
    EXPECT_EQ(afterSecondClick, 0);
    EXPECT_EQ(cursorAt, 0);
}

struct BadFileCase {
    const char *name;
    // Makes the file; runs after the list was read, before the click.
    std::function<void(const QString &path)> make;
    // The shown lines.
    QStringList shown;
};

// Runs the shared viewer harness once for each BadFileCase.
class RecordViewerBadFile : public RecordViewerTest, public ::testing::WithParamInterface<BadFileCase> {};

// bad.REC exists when the list is read and is altered only afterwards. other.REC is shown first,
// so text left over from it would show up in the result. The drive's bytes are captured just
// before and just after the click on bad.REC to prove that the viewer writes nothing.
TEST_P(RecordViewerBadFile, ShowsWhatCanBeShownAndWritesNothing) {
    write("bad.REC", "before\r\n");
    write("other.REC", testing::workedExampleBytes());
    QStringList shown;
    std::map<QString, QByteArray> before, after;
    ASSERT_TRUE(open([&] {
        click("other.REC"); // a text that the bad file must replace
        GetParam().make(drive + "bad.REC");
        before = driveContents();
        click("bad.REC");
        shown = shownLines(viewer.recordText());
        after = driveContents();
    }));
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(after, before);
}

// Truncate discards the earlier "before\r\n". The result of write is not checked.
void replaceWith(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Vanished, BecameAFolder and Empty each give a single empty block: the earlier text is cleared.
// InvalidBytesAndNul passes an explicit length of 11 so the NUL stays inside the QByteArray. Each
// undecodable byte and the NUL then show as U+FFFD. In LoneCrAndLf, a bare CR and a bare LF each
// end a line. The last lambda turns each case's name into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordViewerBadFile,
    ::testing::Values(BadFileCase{"Vanished", [](const QString &path) { ASSERT_TRUE(QFile::remove(path)); }, {""}},
                      BadFileCase{"BecameAFolder",
                                  [](const QString &path) {
                                      ASSERT_TRUE(QFile::remove(path));
                                      ASSERT_TRUE(QDir().mkdir(path));
                                  },
                                  {""}},
                      BadFileCase{"Empty", [](const QString &path) { replaceWith(path, {}); }, {""}},
                      BadFileCase{
                          "InvalidBytesAndNul",
                          [](const QString &path) { replaceWith(path, QByteArray("a\x80z\r\nb\0c\r\n\xFF", 11)); },
                          {"a\uFFFDz", "b\uFFFDc", "\uFFFD", ""}},
                      BadFileCase{"LoneCrAndLf",
                                  [](const QString &path) { replaceWith(path, "one\rtwo\nthree"); },
                                  {"one", "two", "three", ""}}),
    [](const auto &info) { return std::string(info.param.name); });

// Only the whole lines that fit within kMaxBytes are shown, followed by the cut note and an empty
// block. The line is 25 bytes. For example, a 1000-byte limit would give 40 lines, the note and
// the empty block: 42 blocks.
TEST_F(RecordViewerTest, AHugeFileShowsItsBeginningAndSaysItIsCut) {
    const std::string line = "'0.4 X 3 = ','1.2',8,8'\r\n";
    std::string bytes;
    bytes.reserve(drill::RecordText::kMaxBytes + 2 * line.size());
    while (bytes.size() <= drill::RecordText::kMaxBytes + line.size()) bytes += line;
    write("huge.REC", bytes);
    QStringList shown;
    ASSERT_TRUE(open([&] {
        click("huge.REC");
        shown = shownLines(viewer.recordText());
    }));
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown.first(), "'0.4 X 3 = ','1.2',8,8'");
    EXPECT_EQ(shown[shown.size() - 3], "'0.4 X 3 = ','1.2',8,8'");
    EXPECT_EQ(shown[shown.size() - 2],
              QString::fromUtf8(drill::RecordText::kCutNote.data(), drill::RecordText::kCutNote.size()));
    EXPECT_EQ(shown.last(), "");
    EXPECT_EQ(shown.size(), static_cast<int>(drill::RecordText::kMaxBytes / line.size()) + 2);
}

} // namespace
} // namespace mirutana::ui
