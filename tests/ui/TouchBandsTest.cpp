#include "fakes/TempFolder.h"
#include "look/DrillLook.h"
#include "reliability/WindowHarness.h"
#include "ui/AnswerBox.h"
#include "ui/LookQt.h"
#include "ui/RecordViewer.h"

#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace mirutana::testing {
namespace {

using namespace look;

QPointingDevice *touchScreen() {
    static QPointingDevice *device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// Pupils touching the real window, each band at work on a problem; the
// drill may be shown larger than its own size.
class TouchBands : public ::testing::Test {
protected:
    TouchBands() : w(tmp.path()) {
        for (int band = 1; band <= 3; ++band) {
            w.signIn(band, "はな");
            w.startLevel(band, 3);
        }
    }
    void enlarge(double factor) {
        scale = factor;
        w.window.resize(QSize(std::lround(ui::qt(kWindowOuterSize).width() * factor),
                              std::lround(ui::qt(kWindowOuterSize).height() * factor)));
        QApplication::processEvents();
    }
    // Where a band's digit key (10: the point key, 11: the check button)
    // lies in the window.
    QPoint key(int band, int digit) const {
        const QRect place =
            digit == 11   ? ui::qt(kCheckButtonPlace)
            : digit == 10 ? ui::qt(kPointKeyPlace).translated(ui::qt(kKeypadPlace).topLeft())
                          : QRect(ui::qt(kKeypadPlace).topLeft() + QPoint(kDigitKeyPitch * digit, 0), ui::qt(kKeySize));
        const QPointF logical =
            QPointF(ui::qt(kCanvasAt) + ui::qt(bandOrigin(band)) + place.center()) + QPointF(0.5, 0.5);
        return (logical * scale).toPoint();
    }
    QTest::QTouchEventWidgetSequence touch() { return QTest::touchEvent(&w.window, touchScreen()); }
    std::string box(int band) const { return w.answerBox(band); }

    TempFolder tmp;
    WindowHarness w;
    double scale = 1.0;
};

// Two or three pupils put a finger on a key at the same moment and lift it
// together: each band gets its own key.
TEST_F(TouchBands, SimultaneousTapsInSeveralBandsEachAct) {
    struct Case {
        std::vector<int> bands;
        double scale;
    };
    for (const Case &c : std::vector<Case>{{{1, 2}, 1.0}, {{1, 2, 3}, 1.0}, {{3, 1}, 1.5}, {{2, 3, 1}, 2.0}}) {
        enlarge(c.scale);
        for (int band = 1; band <= 3; ++band) w.click(WindowHarness::member("clearKey", band - 1));
        {
            auto sequence = touch();
            for (const int band : c.bands) sequence.press(band, key(band, band + 4));
        }
        {
            auto sequence = touch();
            for (const int band : c.bands) sequence.release(band, key(band, band + 4));
        }
        QApplication::processEvents();
        for (int band = 1; band <= 3; ++band) {
            const bool touched = std::find(c.bands.begin(), c.bands.end(), band) != c.bands.end();
            EXPECT_EQ(box(band), touched ? std::to_string(band + 4) : "") << "band " << band << " at " << c.scale;
        }
    }
}

// A finger resting on band 1's key holds nothing in band 2, where another
// pupil taps, and the mouse still works in band 3; band 1's key acts when
// its finger is lifted.
TEST_F(TouchBands, AFingerHeldInOneBandBlocksNoOther) {
    touch().press(0, key(1, 9));
    for (const int digit : {1, 2, 3}) {
        touch().stationary(0).press(1, key(2, digit));
        touch().stationary(0).release(1, key(2, digit));
    }
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, key(3, 8));
    EXPECT_EQ(box(2), "123");
    EXPECT_EQ(box(3), "8");
    EXPECT_EQ(box(1), "");
    touch().release(0, key(1, 9));
    EXPECT_EQ(box(1), "9");
}

// Within a band the touches are taken in the order they end; a finger slid
// off its key lets it go without acting, also onto another control.
TEST_F(TouchBands, WithinABandTouchesActInOrderAndASlideCancels) {
    touch().press(0, key(1, 1)).press(1, key(1, 2));
    touch().stationary(0).release(1, key(1, 2));
    touch().release(0, key(1, 1));
    EXPECT_EQ(box(1), "21");

    touch().press(0, key(1, 5));
    touch().move(0, key(1, 11));
    touch().release(0, key(1, 11));
    EXPECT_EQ(box(1), "21");
    EXPECT_TRUE(w.state(1).currentProblem().attempts().empty());

    // Back onto its key before it is lifted, it acts after all.
    touch().press(0, key(1, 10));
    touch().move(0, key(1, 6));
    touch().move(0, key(1, 10) + QPoint(2, 2));
    touch().release(0, key(1, 10) + QPoint(2, 2));
    EXPECT_EQ(box(1), "21.");
}

// A tap on the check button checks, as a click does.
TEST_F(TouchBands, ATapChecksTheBandsAnswer) {
    enlarge(1.5);
    touch().press(0, key(2, 0));
    touch().release(0, key(2, 0));
    touch().press(3, key(2, 11));
    touch().release(3, key(2, 11));
    EXPECT_EQ(w.state(2).currentProblem().attempts().size(), 1u);
}

// The buttons for everyone take touches too, beside the bands'.
TEST_F(TouchBands, ATapOpensTheRecordViewer) {
    std::filesystem::create_directories(w.files.nativePath("a:\\"));
    enlarge(2.0);
    bool opened = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *viewer = qobject_cast<ui::RecordViewer *>(QApplication::activeModalWidget());
        if (viewer == nullptr) return;
        opened = true;
        viewer->backButton()->click();
    });
    closer.start(10);
    const QPoint at =
        ((QPointF(ui::qt(kCanvasAt) + ui::qt(kRecordViewerButtonPlace).center()) + QPointF(0.5, 0.5)) * scale)
            .toPoint();
    touch().press(0, key(1, 3)).press(1, at);
    touch().stationary(0).release(1, at);
    touch().release(0, key(1, 3));
    EXPECT_TRUE(opened);
    EXPECT_EQ(box(1), "3");
}

} // namespace
} // namespace mirutana::testing
