/*
 * Checks that Artwork::render gives each built-in picture at the logical size asked for, scaled by
 * the device pixel ratio, and that the picture really fills its box. It also checks that the
 * window icon offers both small and large sizes, and that an unknown name gives a null pixmap.
 */
#include "ui/Artwork.h"

#include <QImage>

#include <gtest/gtest.h>

namespace mirutana::ui {
namespace {

// Share of the pixels that the picture covers.
double covered(const QPixmap &pixmap) {
    // Converting to ARGB32 makes qAlpha meaningful whatever format the pixmap came in; any alpha
    // above zero counts, so antialiased edges count as covered.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    long opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 0;
    return static_cast<double>(opaque) / (image.width() * image.height());
}

TEST(Artwork, EveryPictureIsCompiledInAndDrawsItsBox) {
    const struct {
        const char *name;
        QSize size;
    } pictures[] = {
        {"girl", {173, 190}},           {"boy", {226, 239}}, {"children", {213, 227}}, {"banner_end", {758, 213}},
        {"banner_perfect", {756, 211}}, {"icon", {64, 64}},  {"icon16", {16, 16}}};
    for (const auto &p : pictures) {
        SCOPED_TRACE(p.name);
        const QPixmap pixmap = Artwork::render(p.name, p.size, 1.0);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), p.size);
        // Above 0.3 rules out a picture drawn small in a corner; for icon16 that means at least 77
        // of its 256 pixels.
        EXPECT_GT(covered(pixmap), 0.3);
    }
    // The banners fill their whole field.
    EXPECT_GT(covered(Artwork::render("banner_end", {758, 213}, 1.0)), 0.99);
    EXPECT_GT(covered(Artwork::render("banner_perfect", {756, 211}, 1.0)), 0.99);
}

TEST(Artwork, HighDpiPicturesHaveMorePixelsAtTheSameSize) {
    const QPixmap pixmap = Artwork::render("girl", {173, 190}, 2.0);
    // At ratio 2.0 the pixmap holds 346 by 380 device pixels but reports the logical 173 by 190,
    // so layouts in logical pixels stay the same.
    EXPECT_EQ(pixmap.size(), QSize(346, 380));
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(173, 190));
}

TEST(Artwork, WindowIconComesInSmallAndLargeSizes) {
    const QIcon icon = Artwork::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(256, 256)));
}

TEST(Artwork, AMissingPictureGivesNothing) { EXPECT_TRUE(Artwork::render("no-such-picture", {10, 10}, 1.0).isNull()); }

} // namespace
} // namespace mirutana::ui
