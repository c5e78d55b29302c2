#include "ui/MainWindow.h"
#include "look/DrillLettering.h"
#include "look/DrillLook.h"
#include "ui/BandPanel.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/FontCatalog.h"
#include "ui/LookQt.h"
#include "ui/PictureBox.h"

#include <gtest/gtest.h>

#include <QImage>

#include <utility>

namespace mirutana::ui {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { window.place(); }
    BandPanel &band(int b) { return window.bandPanel(drill::BandNumber(b)); }
    MainWindow window;
};

TEST_F(MainWindowTest, HasItsTitleSizeFrameAndFonts) {
    EXPECT_EQ(window.windowTitle(), "ミルタナ(新指導要領５年生) Ver" MIRUTANA_VERSION);
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    EXPECT_EQ(window.size(), qt(look::kWindowOuterSize)); // no frame offscreen
    EXPECT_EQ(window.minimumSize(), qt(look::kWindowOuterSize));
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_DOUBLE_EQ(window.scale(), 1.0);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(192, 255, 192));
    EXPECT_EQ(window.canvas().pos(), QPoint(8, 2));

    EXPECT_EQ(window.font().family(), FontCatalog::family(FontCatalog::Face::PMincho));
    EXPECT_DOUBLE_EQ(window.font().pointSizeF(), 26.25);
    EXPECT_TRUE(window.font().bold());
    EXPECT_EQ(qt(look::kCanvasLettering).family(), FontCatalog::family(FontCatalog::Face::Gothic));
    EXPECT_DOUBLE_EQ(qt(look::kCanvasLettering).pointSizeF(), 24);
    EXPECT_FALSE(qt(look::kCanvasLettering).bold());
    // Controls without a font of their own keep the window's font, not the
    // canvas's.
    EXPECT_EQ(band(2).startButton()->font(), window.font());
    EXPECT_EQ(band(3).digitKey(4)->font(), window.font());
    EXPECT_EQ(band(1).menuButton()->font().family(), FontCatalog::family(FontCatalog::Face::Gothic));
    EXPECT_DOUBLE_EQ(band(1).menuButton()->font().pointSizeF(), 15.75);
    EXPECT_DOUBLE_EQ(band(1).clearKey()->font().pointSizeF(), 14.25);
}

// A panel's frame line is the colour the web page takes from the layout
// table, drawn one pixel inside its edge.
TEST_F(MainWindowTest, DrawsThePanelsFrameLinesInTheTablesColours) {
    window.show();
    for (const auto &[name, frame] :
         {std::pair{"signInPanel", qt(look::kSignInPanelFrame)}, std::pair{"levelMenu", qt(look::kPanelFrame)},
          std::pair{"endBanner", qt(look::kPanelFrame)}}) {
        SCOPED_TRACE(name);
        auto *panel = band(2).findChild<PictureBox *>(name);
        ASSERT_NE(panel, nullptr);
        const QImage image = panel->grab().toImage();
        for (const QPoint &p :
             {QPoint(0, image.height() / 2), QPoint(image.width() / 2, 0),
              QPoint(image.width() - 1, image.height() / 2), QPoint(image.width() / 2, image.height() - 1)})
            EXPECT_EQ(image.pixelColor(p), frame) << p.x() << "," << p.y();
    }
}

// Each band keeps to its own panel, and the panels keep clear of each
// other and of what belongs to everyone: a band's click never lands in
// another band, and the window can later be laid out band by band.
TEST_F(MainWindowTest, BandsKeepToTheirOwnPanels) {
    QList<QRect> taken;
    for (const drill::BandNumber b : drill::BandNumber::all()) {
        BandPanel &panel = window.bandPanel(b);
        EXPECT_EQ(panel.pos(), qt(look::bandOrigin(b.number())));
        for (const QWidget *child : panel.findChildren<QWidget *>()) {
            if (child->parentWidget() != &panel) continue;
            EXPECT_TRUE(panel.rect().contains(child->geometry())) << child->objectName().toStdString();
        }
        for (const QRect &other : taken) EXPECT_FALSE(panel.geometry().intersects(other)) << b.number();
        taken << panel.geometry();
    }
    for (const QWidget *shared : window.canvas().findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<const BandPanel *>(shared) != nullptr) continue;
        for (const QRect &band : taken)
            EXPECT_FALSE(shared->geometry().intersects(band)) << shared->objectName().toStdString();
    }
}

} // namespace
} // namespace mirutana::ui
