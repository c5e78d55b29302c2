#include "CanvasPicture.h"
#include "fakes/TempFolder.h"
#include "look/DrillLettering.h"
#include "look/DrillLook.h"
#include "reliability/WindowHarness.h"
#include "ui/AnswerBox.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/LookQt.h"
#include "ui/RecordViewer.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace mirutana::testing {
namespace {

using namespace look;

// The rows of ink in an image: those holding a pixel darker than the
// threshold.
int inkHeight(const QImage &image, const QRect &area) {
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// Within the ink, the share of 2 × 2 blocks whose pixels are not all
// alike: near none for a bitmap doubled in size.
double unevenBlocks(const QImage &image, const QRect &area) {
    int blocks = 0, uneven = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb a = image.pixel(x, y);
            const bool ink = qGray(a) < 200 || qGray(image.pixel(x + 1, y + 1)) < 200;
            if (!ink) continue;
            ++blocks;
            if (image.pixel(x + 1, y) != a || image.pixel(x, y + 1) != a || image.pixel(x + 1, y + 1) != a) ++uneven;
        }
    return blocks == 0 ? 0.0 : static_cast<double>(uneven) / blocks;
}

// The drill in a window made larger: it grows with it, to the largest
// scale that fits, in the middle.
class LargerWindow : public ::testing::TestWithParam<QSize> {
protected:
    LargerWindow() : w(tmp.path()) {
        w.window.resize(GetParam());
        QApplication::processEvents();
    }
    double factor() const { return std::min(GetParam().width() / 1024.0, GetParam().height() / 740.0); }
    // Where the drill's top-left corner lies in the window.
    QPoint margin() const {
        return QPoint((GetParam().width() - std::lround(1024 * factor())) / 2,
                      (GetParam().height() - std::lround(740 * factor())) / 2);
    }

    // A point of the drill's logical coordinates, at the drill's scale.
    QPoint scaled(QPointF logical) const {
        return QPoint(static_cast<int>(std::floor(logical.x() * factor())),
                      static_cast<int>(std::floor(logical.y() * factor())));
    }
    // Clicks just inside the bottom-right corner of a logical rectangle of a
    // band (its place within the band's panel), through the window as the
    // window system would: the control found there takes it.
    void clickBand(int band, QRect inBand) {
        const QPoint corner = ui::qt(kCanvasAt) + ui::qt(bandOrigin(band)) + inBand.bottomRight() - QPoint(3, 3);
        clickAt(corner);
    }
    void clickAt(QPoint logical) {
        QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {},
                          margin() + scaled(QPointF(logical) + QPointF(0.5, 0.5)));
        QApplication::processEvents();
    }
    QWidget *control(const char *name, int band) { return w.find(WindowHarness::member(name, band - 1)); }

    TempFolder tmp;
    WindowHarness w;
};

TEST_P(LargerWindow, TheDrillFillsTheWindowInProportion) {
    EXPECT_DOUBLE_EQ(w.window.scale(), factor());
    const QPoint canvasAt = margin() + QPoint(std::lround(8 * factor()), std::lround(2 * factor()));
    EXPECT_EQ(w.window.canvas().geometry(),
              QRect(canvasAt, QSize(std::lround(ui::qt(kCanvasSize).width() * factor()),
                                    std::lround(ui::qt(kCanvasSize).height() * factor()))));
    // A wider window keeps the scale its height allows, and the drill in the
    // middle with the background on both sides.
    w.window.resize(w.window.width() + 200, w.window.height());
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(w.window.scale(), factor());
    EXPECT_EQ(w.window.canvas().x(), canvasAt.x() + 100);
    EXPECT_EQ(w.window.grab().toImage().pixelColor(50, w.window.height() / 2), ui::qt(kWindowBackground));
}

// Every kind of control, at its scaled place, takes the click meant for it.
TEST_P(LargerWindow, ClicksLandOnTheControlDrawnUnderThem) {
    const QRect panel(ui::qt(kPanelAt), ui::qt(kPanelSize));
    const auto inPanel = [](QRect r, QPoint parent = {}) { return r.translated(ui::qt(kPanelAt) + parent); };
    const auto key = [](int digit) {
        return QRect(ui::qt(kKeypadPlace).topLeft() + QPoint(kDigitKeyPitch * digit, 0), ui::qt(kKeySize));
    };
    const auto box = [this](int band) { return w.find<QLineEdit>(WindowHarness::member("answerBox", band - 1)); };

    struct Case {
        const char *what;
        int band;
        QRect place; // within the band
        std::function<bool()> acted;
    };
    const std::vector<Case> cases{
        {"set size option", 2, inPanel(ui::qt(kSetSizeOptions[2].place), ui::qt(kSetSizeFrameAt[1])),
         [&] { return w.panel(2).chosenSetSize() == 10; }},
        {"name box", 2, inPanel(ui::qt(kNameBoxPlace)), [&] { return w.panel(2).nameBox()->hasFocus(); }},
        {"sign-in panel", 3, QRect(panel.topLeft() + QPoint(10, 180), QSize(40, 20)),
         [&] { return w.panel(3).nameBox()->hasFocus(); }},
        {"start button", 2, inPanel(QRect(QPoint(kStartButtonLeft, kStartButtonTop[1]), ui::qt(kStartButtonSize))),
         [&] { return w.panel(2).panelShown(drill::DrillView::Panel::LevelMenu); }},
        {"level button", 2,
         inPanel(QRect(kLevelButtons[6].left, kLevelButtons[6].top, kLevelButtonWidth, kLevelButtons[6].height)),
         [&] { return w.state(2).level() == 7 && w.panel(2).answerBoxUncovered(); }},
        {"digit key", 2, key(7), [&] { return box(2)->text() == "7"; }},
        {"point key", 2, ui::qt(kPointKeyPlace).translated(ui::qt(kKeypadPlace).topLeft()),
         [&] { return box(2)->text() == "7."; }},
        {"clear key", 2, ui::qt(kClearKeyPlace).translated(ui::qt(kKeypadPlace).topLeft()),
         [&] { return box(2)->text().isEmpty(); }},
        {"digit key", 2, key(0), [&] { return box(2)->text() == "0"; }},
        {"check button", 2, ui::qt(kCheckButtonPlace),
         [&] { return w.state(2).currentProblem().attempts().size() == 1; }},
        {"previous answer", 2, ui::qt(kPreviousAnswerPlace), [&] { return box(2)->text() == "0"; }},
        {"menu button", 2, ui::qt(kMenuButtonPlace),
         [&] { return w.panel(2).panelShown(drill::DrillView::Panel::LevelMenu); }},
    };
    w.panel(2).nameBox()->setText("はな");
    for (const Case &c : cases) {
        clickBand(c.band, c.place);
        EXPECT_TRUE(c.acted()) << c.what << " at " << factor();
    }
}

// The record viewer opens from its scaled button, at the drill's scale, and
// closes back to the drill.
TEST_P(LargerWindow, TheRecordViewerOpensAtTheDrillsScale) {
    std::filesystem::create_directories(w.files.nativePath("a:\\"));
    QSize shown;
    QTimer::singleShot(0, [&] {
        auto *viewer = qobject_cast<ui::RecordViewer *>(QApplication::activeModalWidget());
        if (viewer == nullptr) return;
        shown = viewer->frameGeometry().size();
        viewer->backButton()->click();
    });
    clickAt(ui::qt(kCanvasAt) + ui::qt(kRecordViewerButtonPlace).bottomRight() - QPoint(3, 3));
    EXPECT_EQ(shown, QSize(std::lround(1024 * factor()), std::lround(740 * factor())));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The question to quit reads as large as the drill, and No keeps it.
TEST_P(LargerWindow, MessagesGrowWithTheDrill) {
    qreal points = 0;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (box == nullptr) return;
        points = box->font().pointSizeF();
        QTest::keyClick(box, Qt::Key_N);
    });
    clickAt(ui::qt(kCanvasAt) + ui::qt(kQuitButtonPlace).bottomRight() - QPoint(3, 3));
    EXPECT_DOUBLE_EQ(points, 12 * factor());
    EXPECT_TRUE(w.window.isVisible());
}

// Text is drawn at the size shown: taller by the factor, and not a bitmap
// made larger (whose 2 × 2 blocks would be alike).
TEST_P(LargerWindow, TextIsDrawnAtTheLargerSize) {
    WindowHarness small(tmp.path() / "small");
    const QRect heading = ui::qt(kHeadingPlace);
    const int smallInk = inkHeight(small.window.canvas().grab().toImage(), heading);
    const QImage large = w.window.canvas().grab().toImage();
    const QRect scaledHeading(scaled(heading.topLeft()), scaled(heading.bottomRight()));
    ASSERT_GT(smallInk, 10);
    EXPECT_NEAR(inkHeight(large, scaledHeading), smallInk * factor(), 2 * factor());
    if (GetParam() == QSize(2048, 1480)) {
        EXPECT_GT(unevenBlocks(large, scaledHeading), 0.2);
    }

    // The card, as the band draws it at the window's scale.
    for (WindowHarness *h : {&small, &w}) {
        h->signIn(1, "はな");
        h->startLevel(1, 8);
    }
    const QRect problem(ui::qt(kProblemAt) + ui::qt(bandOrigin(1)), QSize(300, 30));
    const QImage smallCard = CanvasPicture(small.window).image();
    const QImage card = CanvasPicture(w.window).image();
    EXPECT_EQ(card.size(), QSize(std::lround(ui::qt(kCanvasSize).width() * factor()),
                                 std::lround(ui::qt(kCanvasSize).height() * factor())));
    const QRect scaledProblem(scaled(problem.topLeft()), scaled(problem.bottomRight()));
    EXPECT_NEAR(inkHeight(card, scaledProblem), inkHeight(smallCard, problem) * factor(), 2 * factor());
    if (GetParam() == QSize(2048, 1480)) {
        EXPECT_GT(unevenBlocks(card, scaledProblem), 0.2);
    }
}

// F11 takes the drill into full screen and out again; Esc, perhaps a
// pupil's, never takes it out. A message shown meanwhile is over the drill
// and closes back to it.
TEST(FullScreen, F11TogglesItAndEscLeavesItAlone) {
    TempFolder tmp;
    WindowHarness w(tmp.path());
    QApplication::setActiveWindow(&w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QTest::keyClick(&w.window, Qt::Key_F11);
    EXPECT_TRUE(w.window.isFullScreen());
    w.signIn(1, "はな");
    w.startLevel(1, 2);
    // The pupil clicks the answer box to type in it.
    QTest::mouseClick(w.panel(1).answerBox(), Qt::LeftButton);
    QTest::keyClick(w.panel(1).answerBox(), Qt::Key_Escape);
    QTest::keyClick(&w.window, Qt::Key_Escape);
    EXPECT_TRUE(w.window.isFullScreen());

    // The question to quit, answered no.
    QString parent;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (box == nullptr) return;
        parent = box->parentWidget() != nullptr ? box->parentWidget()->objectName() : QString();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    w.window.quitButton()->click();
    EXPECT_EQ(parent, "mainWindow");
    EXPECT_TRUE(w.window.isFullScreen());
    EXPECT_TRUE(w.window.isVisible());

    QApplication::setActiveWindow(&w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    // Also while a pupil types in an answer box.
    QTest::keyClick(w.panel(1).answerBox(), Qt::Key_F11);
    EXPECT_FALSE(w.window.isFullScreen());
}

// One and a half and twice the size, and a full screen of 1920 × 1080.
INSTANTIATE_TEST_SUITE_P(Sizes, LargerWindow,
                         ::testing::Values(QSize(1536, 1110), QSize(2048, 1480), QSize(1920, 1080)));

} // namespace
} // namespace mirutana::testing
