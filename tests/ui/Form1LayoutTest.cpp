/*
 * Checks the state Form_Load leaves the main window in: each named control's geometry, whether it
 * is hidden, its caption and its background colour. It also checks the window's title, fixed size,
 * frame buttons and fonts, the default set size, and when the start-up hook runs relative to
 * sizing and panel placement. Controls are looked up by object name, and caption and colour are
 * read through helpers that handle each widget kind the table lists. A last check is that no
 * control of one band overlaps a control of another.
 */
#include "ui/AnswerBox.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/FontCatalog.h"
#include "ui/Form1.h"
#include "ui/PictureBox.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <optional>

namespace mirutana {
namespace {

class Form1Layout : public ::testing::Test {
protected:
    void SetUp() override { form.Form_Load(); }

    // Looks a control up by object name anywhere under the form; a missing name records a failure
    // and returns null, which the caller skips.
    QWidget *control(const char *name) {
        auto *w = form.findChild<QWidget *>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    Form1 form;
};

// Reads the visible caption from whichever widget kind it is given, trying buttons, labels, line
// edits and group boxes in turn; any other kind yields an empty string, which the table writes as
// "".
QString textOf(const QWidget *w) {
    if (auto *b = qobject_cast<const QAbstractButton *>(w)) return b->text();
    if (auto *l = qobject_cast<const QLabel *>(w)) return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w)) return e->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w)) return g->title();
    return {};
}

// Returns no colour when a widget paints none of its own: a PictureBox with an invalid background,
// or a plain widget that does not fill its background. Colour buttons report their background
// whatever it is.
std::optional<QColor> backgroundOf(const QWidget *w) {
    if (auto *b = qobject_cast<const ColorButton *>(w)) return b->background();
    if (auto *p = qobject_cast<const PictureBox *>(w))
        return p->background().isValid() ? std::optional<QColor>(p->background()) : std::nullopt;
    if (w->autoFillBackground()) return w->palette().color(w->backgroundRole());
    return std::nullopt;
}

// One table row: geometry is relative to the control's parent, and shown means not explicitly
// hidden, which can be checked even though the form is never shown here.
struct Expected {
    const char *name;
    QRect geometry;
    bool shown;
    const char *text;
    std::optional<QColor> background;
};

const QColor green{192, 255, 192}, cyan{192, 255, 255}, pink{255, 192, 192}, blue{192, 192, 255},
    apricot{255, 224, 192}, yellow{255, 255, 192}, white{255, 255, 255};

// The suffix is the band's zero-based index, as the panels show at y 48, 268 and 488, except for
// Command6, whose suffix is one of the thirty digit-key members. Command6_12 is band 2's key 7, so
// it sits at x 252 = 7 × 36 and reads "7". Keys step 36 pixels, so the point key follows at 360
// and the clear key at 396.
const Expected kControls[] = {
    {"Picture1", {8, 2, 1009, 713}, true, "", std::nullopt},
    {"Label1", {8, 4, 368, 37}, true, "つぎの問だいをしましょう。", cyan},
    {"Command20", {388, 4, 197, 37}, true, "学習記録を見る", pink},
    {"Command8", {860, 4, 137, 37}, true, "終わる", pink},
    {"Picture2", {804, 52, 173, 190}, true, "", yellow},
    {"Picture3", {776, 248, 226, 239}, true, "", yellow},
    {"Picture4", {772, 484, 213, 227}, true, "", yellow},
    // Work controls on the canvas.
    {"Picture6_0", {32, 200, 465, 41}, false, "", std::nullopt},
    {"Picture6_2", {32, 640, 465, 41}, false, "", std::nullopt},
    {"Command6_0", {0, 0, 37, 37}, true, "0", green},
    {"Command6_7", {252, 0, 37, 37}, true, "7", green},
    {"Command6_12", {252, 0, 37, 37}, true, "7", green},
    {"Command6_19", {0, 0, 37, 37}, true, "0", green},
    {"Command6_20", {324, 0, 37, 37}, true, "9", green},
    {"Command11_1", {360, 0, 37, 37}, true, "．", green},
    {"Command7_2", {396, 0, 65, 37}, true, "けす", green},
    {"Command5_0", {500, 200, 80, 39}, false, "ﾁｪｯｸ", green},
    {"Command21_1", {584, 420, 69, 40}, false, "前解答", green},
    {"Command18_0", {656, 200, 105, 39}, true, "メニュー", blue},
    {"Command18_2", {656, 640, 105, 39}, true, "メニュー", blue},
    {"Text1_1", {588, 368, 156, 44}, false, "", std::nullopt},
    // The four panels, placed by the load.
    {"Picture5_0", {8, 48, 761, 213}, true, "", white},
    {"Picture8_1", {8, 268, 761, 213}, true, "", apricot},
    {"Picture7_2", {8, 488, 761, 217}, false, "", white},
    {"Picture9_0", {8, 48, 761, 217}, false, "", white},
    // Sign-in panel.
    {"Label3_0", {48, 36, 637, 35}, true, "ここを使う人は、名前をタイプしてください。", std::nullopt},
    {"Text2_2", {184, 116, 233, 45}, true, "", std::nullopt},
    {"Frame1_0", {428, 76, 141, 129}, true, "出題数", apricot},
    {"Frame1_1", {432, 72, 141, 129}, true, "出題数", apricot},
    {"Frame1_2", {432, 76, 141, 129}, true, "出題数", apricot},
    {"Option1_0", {20, 28, 77, 25}, true, "５問", apricot},
    {"Option2_1", {20, 60, 77, 21}, true, "８問", apricot},
    {"Option3_2", {20, 92, 85, 25}, true, "１０問", apricot},
    {"Command19_0", {584, 112, 149, 45}, true, "スタート", green},
    {"Command19_1", {584, 132, 149, 45}, true, "スタート", green},
    {"Command19_2", {584, 116, 149, 45}, true, "スタート", green},
    // Level menu: the colour tells the bands apart.
    {"Command1_0", {44, 8, 301, 37}, true, "ﾚﾍﾞﾙ1 　 ０.２×６", green},
    {"Command3_1", {44, 48, 301, 37}, true, "ﾚﾍﾞﾙ2  　３.６×７", cyan},
    {"Command12_2", {44, 168, 301, 37}, true, "ﾚﾍﾞﾙ5  １７.６×８", apricot},
    {"Command14_2", {405, 48, 301, 35}, true, "ﾚﾍﾞﾙ7  　１２.３×３１", apricot},
    {"Command15_0", {404, 88, 301, 37}, true, "ﾚﾍﾞﾙ8  ４３.６×６２３", green},
    {"Command15_1", {405, 88, 301, 37}, true, "ﾚﾍﾞﾙ8  ４３.６×６２３", cyan},
    {"Command17_1", {405, 168, 301, 37}, true, "ﾚﾍﾞﾙ10  ０.０２５×３", cyan},
    // Banners.
    {"Label2_0", {16, 12, 105, 35}, true, "Label2", std::nullopt},
    {"Label2_1", {20, 8, 105, 35}, true, "Label2", std::nullopt},
    {"Label2_2", {24, 8, 105, 35}, true, "Label2", std::nullopt},
    {"Command2_0", {572, 20, 125, 37}, true, "メニュー", green},
    {"Command2_1", {572, 16, 125, 37}, true, "メニュー", green},
    {"Command10_0", {552, 24, 145, 45}, true, "メニュー", green},
    {"Command10_1", {544, 28, 145, 45}, true, "メニュー", green},
    {"Command10_2", {560, 20, 145, 45}, true, "メニュー", green},
};

// A control missing from the form has already failed in control(), so the loop moves on to the
// next row rather than dereferencing null.
TEST_F(Form1Layout, EveryControlStartsInItsPlaceWithItsCaptionAndColour) {
    for (const Expected &e : kControls) {
        SCOPED_TRACE(e.name);
        QWidget *w = control(e.name);
        if (!w) continue;
        EXPECT_EQ(w->geometry(), e.geometry);
        // isHidden reads the control's own flag, so this holds before the window is ever shown.
        EXPECT_EQ(!w->isHidden(), e.shown);
        EXPECT_EQ(textOf(w), QString(e.text));
        EXPECT_EQ(backgroundOf(w), e.background);
    }
}

TEST_F(Form1Layout, WindowHasItsTitleSizeFrameAndFonts) {
    EXPECT_EQ(form.windowTitle(), "ミルタナ(新指導要領５年生) Ver1.1.1");
    EXPECT_EQ(form.pos(), QPoint(0, 0));
    EXPECT_EQ(form.minimumSize(), Form1::kOuterSize); // fixed: no frame offscreen
    EXPECT_EQ(form.maximumSize(), Form1::kOuterSize);
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The window background is the same pale green as the keypad and start buttons in the table.
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(192, 255, 192));

    EXPECT_EQ(form.font().family(), FontCatalog::family(FontCatalog::Face::PMincho));
    EXPECT_DOUBLE_EQ(form.font().pointSizeF(), 26.25);
    EXPECT_TRUE(form.font().bold());
    EXPECT_EQ(form.canvas().drawingFont().family(), FontCatalog::family(FontCatalog::Face::Gothic));
    EXPECT_DOUBLE_EQ(form.canvas().drawingFont().pointSizeF(), 24);
    EXPECT_FALSE(form.canvas().drawingFont().bold());
    // Controls without a font of their own keep the window's font, not the
    // canvas's.
    EXPECT_EQ(form.band(2).startButton->font(), form.font());
    EXPECT_EQ(form.band(3).digitKeys[4]->font(), form.font());
    // Menu and clear buttons carry fonts of their own, so they differ from the window's
    // 26.25-point Mincho.
    EXPECT_EQ(form.band(1).menuButton->font().family(), FontCatalog::family(FontCatalog::Face::Gothic));
    EXPECT_DOUBLE_EQ(form.band(1).menuButton->font().pointSizeF(), 15.75);
    EXPECT_DOUBLE_EQ(form.band(1).clearKey->font().pointSizeF(), 14.25);
}

// Of each band's three set-size options the middle one starts checked; the layout table's captions
// put eight problems there.
TEST_F(Form1Layout, EveryBandStartsWithEightProblemsSelected) {
    for (int b = 1; b <= 3; ++b) {
        const auto &options = form.band(b).setSizeOptions;
        EXPECT_FALSE(options[0]->isChecked());
        EXPECT_TRUE(options[1]->isChecked());
        EXPECT_FALSE(options[2]->isChecked());
    }
}

// Uses a bare Form1 and a start-up hook that records positions when it runs. This shows that
// Form_Load calls the hook after fixing the window size but before it moves the canvas and the
// band panels.
TEST(Form1Load, StartUpRunsAfterSizingAndBeforeThePanelsArePlaced) {
    Form1 form;
    QSize sizeAtStartUp;
    QPoint canvasAtStartUp, menuAtStartUp;
    form.setStartUp([&] {
        sizeAtStartUp = form.size();
        canvasAtStartUp = form.canvas().pos();
        menuAtStartUp = form.band(3).levelMenu->pos();
    });
    form.Form_Load();
    EXPECT_EQ(sizeAtStartUp, Form1::kOuterSize);
    // These differ from the final places checked below, so the panels cannot yet have been placed
    // when the hook ran.
    EXPECT_NE(canvasAtStartUp, QPoint(8, 2));
    EXPECT_NE(menuAtStartUp, QPoint(8, 488));
    EXPECT_EQ(form.canvas().pos(), QPoint(8, 2));
    for (int b = 1; b <= 3; ++b) {
        // Each band's four panels share one corner, 220 pixels below the previous band's: band 3
        // starts at 48 + 440 = 488.
        const QPoint at(8, 48 + 220 * (b - 1));
        EXPECT_EQ(form.band(b).levelMenu->pos(), at);
        EXPECT_EQ(form.band(b).endBanner->pos(), at);
        EXPECT_EQ(form.band(b).signIn->pos(), at);
        EXPECT_EQ(form.band(b).perfectBanner->pos(), at);
    }
}

// Compares every pair of distinct bands once (1–2, 1–3, 2–3) over the nine per-band controls,
// naming both controls when two rectangles overlap.
TEST_F(Form1Layout, ControlsOfDifferentBandsNeverOverlap) {
    for (int a = 1; a <= 3; ++a)
        for (int b = a + 1; b <= 3; ++b) {
            const BandWidgets &x = form.band(a), &y = form.band(b);
            const QWidget *xs[] = {x.keypad,    x.checkButton, x.previousAnswer, x.menuButton,   x.answerBox,
                                   x.levelMenu, x.signIn,      x.endBanner,      x.perfectBanner};
            const QWidget *ys[] = {y.keypad,    y.checkButton, y.previousAnswer, y.menuButton,   y.answerBox,
                                   y.levelMenu, y.signIn,      y.endBanner,      y.perfectBanner};
            for (const QWidget *p : xs)
                for (const QWidget *q : ys)
                    EXPECT_FALSE(p->geometry().intersects(q->geometry()))
                        << p->objectName().toStdString() << " " << q->objectName().toStdString();
        }
}

} // namespace
} // namespace mirutana
