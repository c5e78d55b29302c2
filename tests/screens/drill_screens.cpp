// The drill's window at fixed states, each saved as a PNG of the window at
// its own size (1024 x 740), for scripts/screens.sh to compare a tree's
// screens with another's. The window is the real one bound to the drill,
// on a fake clock and the drill's own seeded random source, under Qt's
// offscreen platform: the same code draws the same pixels every run.
//
//   drill_screens OUTPUT_FOLDER
#include "fakes/OffscreenPlatform.h"
#include "fakes/TempFolder.h"
#include "reliability/WindowHarness.h"
#include "ui/ColorButton.h"
#include "ui/KanaTable.h"
#include "ui/RecordViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <string>

namespace {

using namespace mirutana;
using namespace mirutana::testing;

QString outputFolder;
int failures = 0;

void save(QWidget &widget, const char *name) {
    QApplication::processEvents();
    const QString path = outputFolder + "/" + name + ".png";
    if (!widget.grab().toImage().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++failures;
    }
}

// A step that must hold for the next picture to show what its name says.
void expect(bool holds, const char *what) {
    if (holds) return;
    std::fprintf(stderr, "drill_screens: %s did not hold\n", what);
    ++failures;
}

// The drill's own size, 1024 x 740, as the window's inside: the offscreen
// platform's frame would take four pixels of each.
constexpr QSize kDrillSize{1024, 740};

// The marks' wait, on the fake clock.
void passMark(WindowHarness &w) {
    w.clock.advance(2);
    w.timers.fireDue();
}

// Pupils at work in the window, band by band, with a picture at each state.
void pupilsAtWork(const std::filesystem::path &folder) {
    WindowHarness w(folder, std::nullopt, {2026, 6, 15, 9, 0, 0, 0}, false);
    w.window.resize(kDrillSize);
    save(w.window, "desktop-start");

    w.signIn(1, "さくら", 5);
    expect(w.shown(WindowHarness::member("levelMenu", 0)), "band 1 at its level menu");
    save(w.window, "desktop-level-menu");

    w.clock.advance(10);
    w.startLevel(1, 3);
    w.type(1, w.rightText(1));
    save(w.window, "desktop-problem-typed");

    w.click(WindowHarness::member("checkButton", 0));
    expect(w.drill.markShowing(drill::BandNumber(1)), "a mark after a right answer");
    save(w.window, "desktop-mark-right");
    passMark(w);

    w.answer(1, w.wrongText(1));
    expect(w.drill.markShowing(drill::BandNumber(1)), "a mark after a wrong answer");
    save(w.window, "desktop-mark-wrong");
    passMark(w);

    while (!w.shown(WindowHarness::member("endBanner", 0))) {
        w.answer(1, w.rightText(1));
        passMark(w);
        if (w.question(1) > 10) break;
    }
    expect(w.shown(WindowHarness::member("endBanner", 0)), "band 1's end banner");
    save(w.window, "desktop-end-banner");

    // Band 2 right at every problem: the banner for a perfect set, beside
    // band 1's.
    w.signIn(2, "はると", 5);
    w.clock.advance(5);
    w.startLevel(2, 1);
    for (int i = 0; i < 5; ++i) {
        w.answer(2, w.rightText(2));
        passMark(w);
    }
    expect(w.shown(WindowHarness::member("perfectBanner", 1)), "band 2's perfect banner");
    save(w.window, "desktop-perfect-banner");

    // Band 3 signing in while the others are at their menus.
    w.click(WindowHarness::member("endBannerMenuButton", 0));
    w.click(WindowHarness::member("perfectBannerMenuButton", 1));
    w.find<QLineEdit>(WindowHarness::member("nameBox", 2))->setText("ゆい");
    save(w.window, "desktop-three-bands");

    // The record viewer on the worked example's record file in a:\, the
    // list first and then the file chosen.
    const QString drive = QString::fromStdString(w.files.nativePath(ui::RecordViewer::kFolder));
    QDir().mkpath(drive);
    expect(QFile::copy(MIRUTANA_FIXTURES "/worked-example.REC", drive + "/SAKURA.REC"), "the record file in a:\\");
    QTimer::singleShot(0, [] {
        auto *viewer = qobject_cast<ui::RecordViewer *>(QApplication::activeModalWidget());
        expect(viewer != nullptr, "the record viewer shown");
        if (viewer == nullptr) return;
        viewer->resize(kDrillSize);
        save(*viewer, "desktop-record-viewer");
        const auto items = viewer->fileList()->findItems("SAKURA.REC", Qt::MatchExactly);
        expect(items.size() == 1, "the record file listed");
        if (items.size() == 1) {
            const QRect place = viewer->fileList()->visualItemRect(items[0]);
            QTest::mouseClick(viewer->fileList()->viewport(), Qt::LeftButton, {}, place.center());
        }
        save(*viewer, "desktop-record-viewer-file");
        viewer->backButton()->click();
    });
    w.window.recordViewerButton()->click();
}

// On a touch screen the sign-in panels offer the hiragana table.
void signInByTouch(const std::filesystem::path &folder) {
    QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    WindowHarness w(folder);
    w.window.resize(kDrillSize);
    ui::BandPanel &band = w.panel(1);
    expect(band.kanaButton()->isVisible(), "the kana button on a touch screen");
    save(w.window, "desktop-touch-start");
    band.kanaButton()->click();
    for (const char *key : {"さ", "く", "ら"}) band.kanaTable()->key(QString::fromUtf8(key))->click();
    expect(band.kanaTable()->isVisible(), "the kana table");
    save(w.window, "desktop-kana-table");
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drill_screens OUTPUT_FOLDER\n");
        return 2;
    }
    useOffscreenPlatform();
    QApplication app(argc, argv);
    // A blinking text cursor would show or not by the moment of the picture.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    outputFolder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outputFolder);
    {
        TempFolder tmp;
        pupilsAtWork(tmp.path() / "work");
        signInByTouch(tmp.path() / "touch");
    }
    return failures == 0 ? 0 : 1;
}
