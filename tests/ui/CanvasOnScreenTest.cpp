#include "CanvasPicture.h"
#include "drill/Drill.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTimers.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TempFolder.h"
#include "platform/QtFileSystem.h"
#include "ui/AnswerBox.h"
#include "ui/BandPanel.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/DrillBinding.h"
#include "ui/MainWindow.h"
#include "ui/PictureBox.h"
#include "ui/WindowView.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace mirutana::ui {
namespace {

// The canvas repaints only what changed, and nothing beneath an opaque
// control: what the window shows must still be what was drawn.
class CanvasOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        DrillBinding::bind(form, drill);
        form.place();
        form.show();
        QCoreApplication::processEvents();
        band1().nameBox()->setText("ひかり");
        band1().startButton()->click();
        QCoreApplication::processEvents();
    }

    void click(ColorButton *button) {
        button->click();
        QCoreApplication::processEvents();
    }

    // Canvas pixels of band 1's card that the screen shows otherwise than
    // drawn, wherever the canvas shows: under no control, or under a panel
    // without a background (the keypad between its keys).
    static bool showsCanvas(const QWidget *on) {
        const auto *box = qobject_cast<const PictureBox *>(on);
        return on == nullptr || (box != nullptr && !box->background().isValid());
    }
    int staleInCard() {
        const QImage shown = form.windowHandle()->screen()->grabWindow(form.winId()).toImage();
        const CanvasWidget &canvas = form.canvas();
        const testing::CanvasPicture drawn(form);
        const QPoint offset = canvas.mapTo(&form, QPoint(0, 0));
        int stale = 0;
        for (int y = 60; y < 260; ++y) // band 1's card
            for (int x = 20; x < 770; ++x)
                if (showsCanvas(canvas.childAt(x, y)) && shown.pixelColor(QPoint(x, y) + offset) != drawn.pixel(x, y))
                    ++stale;
        return stale;
    }

    testing::TempFolder tmp;
    platform::QtFileSystem files{tmp.prefix() + "data", tmp.makeFolder("exe").string()};
    BandPanel &band1() { return form.bandPanel(drill::BandNumber(1)); }

    testing::FakeClock clock;
    testing::FakeTimers timers{clock};
    testing::ScriptedRandom random;
    MainWindow form;
    WindowView view{form, files, [] {}};
    drill::Drill drill{view, clock, random, files, timers};
};

TEST_F(CanvasOnScreen, ShowsTheCardAsDrawnThroughALevelStartAndChecks) {
    // The first card is drawn while the level menu still covers it.
    click(band1().levelButton(1));
    EXPECT_EQ(staleInCard(), 0) << "after the level start";

    // A wrong answer: the red mark flashes and is painted over.
    band1().answerBox()->setText("99");
    click(band1().checkButton());
    EXPECT_EQ(staleInCard(), 0) << "after a wrong answer";

    // A right one: a new card over the keypad's part of the band.
    const float answer = drill.band(drill::BandNumber(1)).currentProblem().answer();
    band1().answerBox()->setText(QString::number(answer));
    click(band1().checkButton());
    ASSERT_EQ(drill.band(drill::BandNumber(1)).problemNumber(), 2);
    EXPECT_EQ(staleInCard(), 0) << "after a right answer";
}

} // namespace
} // namespace mirutana::ui
