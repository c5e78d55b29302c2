#include "ui/ArtworkScale.h"

#include <gtest/gtest.h>

namespace mirutana::ui {
namespace {

// Without Qt Svg the drill draws from PNG copies: the one for the screen's
// ratio, never one smaller than the drawing (which would blur it).
TEST(ArtworkScale, TakesTheSmallestCopyNotSmallerThanTheRatio) {
    const struct {
        double ratio;
        double copy;
    } cases[] = {
        {1.0, 1.0},  {0.5, 1.0}, {1.003, 1.0}, // a size rounded up to whole pixels
        {1.25, 1.5}, {1.5, 1.5}, {1.75, 2.0},  {2.0, 2.0},
        {2.5, 3.0},  {3.0, 3.0}, {4.0, 3.0}, // above the largest: the largest, enlarged
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(ArtworkScale::kScales.at(ArtworkScale::pick(c.ratio)), c.copy);
    }
}

TEST(ArtworkScale, NamesTheCopiesAsTheBuildMakesThem) {
    EXPECT_EQ(ArtworkScale::resource("girl", 0), ":/artwork/girl@1x.png");
    EXPECT_EQ(ArtworkScale::resource("girl", 1), ":/artwork/girl@1.5x.png");
    EXPECT_EQ(ArtworkScale::resource("banner_end", 3), ":/artwork/banner_end@3x.png");
}

} // namespace
} // namespace mirutana::ui
