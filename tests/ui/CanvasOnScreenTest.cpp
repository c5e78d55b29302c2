#include "app/Drill.h"
#include "fakes/FakeClock.h"
#include "fakes/PauseFreeScreen.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TempFolder.h"
#include "platform/qt/QtFileSystem.h"
#include "ui/AnswerBox.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/DrillBinding.h"
#include "ui/Form1.h"
#include "ui/PictureBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace mirutana {
namespace {

// The canvas repaints only what changed, and nothing beneath an opaque
// control: what the window shows must still be what was drawn.
class CanvasOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        DrillBinding::bind(form, drill);
        form.Form_Load();
        form.show();
        QCoreApplication::processEvents();
        form.band(1).nameBox->setText("ひかり");
        form.band(1).startButton->click();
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
        const QPoint offset = canvas.mapTo(&form, QPoint(0, 0));
        int stale = 0;
        for (int y = 60; y < 260; ++y)
            for (int x = 20; x < 770; ++x)
                if (showsCanvas(canvas.childAt(x, y)) && shown.pixelColor(QPoint(x, y) + offset) != canvas.pixel(x, y))
                    ++stale;
        return stale;
    }

    testing::TempFolder tmp;
    QtFileSystem files{tmp.prefix() + "data", tmp.makeFolder("exe").string()};
    testing::FakeClock clock;
    testing::ScriptedRandom random;
    Form1 form;
    testing::PauseFreeScreen screen{form.screen(), clock};
    Drill drill{screen, clock, random, files};
};

TEST_F(CanvasOnScreen, ShowsTheCardAsDrawnThroughALevelStartAndChecks) {
    // The first card is drawn while the level menu still covers it.
    click(form.band(1).levelButtons[0]);
    EXPECT_EQ(staleInCard(), 0) << "after the level start";

    // A wrong answer: the red mark flashes and is painted over.
    form.band(1).answerBox->setText("99");
    click(form.band(1).checkButton);
    EXPECT_EQ(staleInCard(), 0) << "after a wrong answer";

    // A right one: a new card over the keypad's part of the band.
    const float answer = drill.state().problemEntry(1, drill.state().problemCounter(1), 1);
    form.band(1).answerBox->setText(QString::number(answer));
    click(form.band(1).checkButton);
    ASSERT_EQ(drill.state().problemCounter(1), 2);
    EXPECT_EQ(staleInCard(), 0) << "after a right answer";
}

} // namespace
} // namespace mirutana
