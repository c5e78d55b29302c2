#include "drill/Band.h"
#include "fakes/TempFolder.h"
#include "look/DrillLettering.h"
#include "look/DrillLook.h"
#include "reliability/WindowHarness.h"
#include "ui/DrillScale.h"
#include "ui/LookQt.h"
#include "ui/PictureBox.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace mirutana::testing {
namespace {

using namespace look;

// Where two pictures of the same size differ; empty when they do not.
QRect differences(const QImage &a, const QImage &b) {
    QRect found;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) found |= QRect(x, y, 1, 1);
    return found;
}

// The "おわり" caption at every set size, the short ones and those a set
// reaches by running on past its last problem: what it draws lies inside
// the pale field at the banner's top, in every band, at the drill's own
// size and enlarged.
class EndBannerCaption : public ::testing::TestWithParam<double> {};

TEST_P(EndBannerCaption, DrawnInsideItsField) {
    TempFolder tmp;
    WindowHarness w(tmp.path());
    const double scale = GetParam();
    // One caption is already up when the window grows: it is fitted anew.
    const QString shownBefore = QString::fromStdString(drill::Band::resultCaption(11, 10));
    w.window.bandPanel(drill::BandNumber(3)).setEndBannerCaption(shownBefore);
    w.window.resize(QSize(qRound(1024 * scale), qRound(740 * scale)));
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(w.window.scale(), scale);
    const QRect field = ui::DrillScale::scaled(ui::qt(kCaptionField), scale);
    const auto check = [&field](ui::BandPanel &panel, const QImage &bare, const QImage &shown) {
        const QRect drawn = differences(bare, shown);
        EXPECT_FALSE(drawn.isEmpty());
        EXPECT_TRUE(field.contains(drawn))
            << "drawn " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
        // Nothing of it is cut off by the label's own edges.
        QLabel *label = panel.endBannerCaption();
        EXPECT_LE(label->sizeHint().width(), label->width());
        EXPECT_LE(label->sizeHint().height(), label->height());
    };
    for (const drill::BandNumber band : drill::BandNumber::all()) {
        ui::BandPanel &panel = w.window.bandPanel(band);
        ui::PictureBox *banner = panel.panel(drill::DrillView::Panel::EndBanner);
        panel.showPanel(drill::DrillView::Panel::EndBanner, true);
        const QImage grown = banner->grab().toImage();
        panel.setEndBannerCaption(QString());
        const QImage bare = banner->grab().toImage();
        if (band.number() == 3) {
            SCOPED_TRACE("set before the window grew");
            check(panel, bare, grown);
        }
        for (const int problems : {5, 6, 8, 9, 10, 11, 12, 14, 20}) {
            for (const int wrong : {1, problems / 2, problems}) {
                const std::string caption = drill::Band::resultCaption(problems, wrong);
                SCOPED_TRACE(std::to_string(band.number()) + ": " + caption);
                panel.setEndBannerCaption(QString::fromStdString(caption));
                check(panel, bare, banner->grab().toImage());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, EndBannerCaption, ::testing::Values(1.0, 1.5));

// A caption that fits keeps the window's font on one line, as it always
// had; a long one gets smaller, and no smaller than it must.
TEST(EndBannerCaptionFont, ShortOnesAsBeforeLongOnesSmaller) {
    TempFolder tmp;
    WindowHarness w(tmp.path());
    ui::BandPanel &panel = w.window.bandPanel(drill::BandNumber(1));
    panel.setEndBannerCaption(QString::fromStdString(drill::Band::resultCaption(5, 1)));
    const QFont window = ui::qt(kWindowLettering);
    EXPECT_EQ(panel.endBannerCaption()->font().pointSizeF(), window.pointSizeF());
    EXPECT_EQ(panel.endBannerCaption()->text(), "出題数(5) ○○○○×");
    panel.setEndBannerCaption(QString::fromStdString(drill::Band::resultCaption(11, 3)));
    const qreal eleven = panel.endBannerCaption()->font().pointSizeF();
    EXPECT_LT(eleven, window.pointSizeF());
    panel.setEndBannerCaption(QString::fromStdString(drill::Band::resultCaption(20, 3)));
    EXPECT_LE(panel.endBannerCaption()->font().pointSizeF(), eleven);
    EXPECT_GE(panel.endBannerCaption()->font().pointSizeF(), 10.0);
}

} // namespace
} // namespace mirutana::testing
