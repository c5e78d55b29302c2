#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace mirutana::ui {

// The pixel ratios at which the build makes PNG copies of the artwork, where
// the window cannot draw the SVGs itself (no Qt Svg), and which copy a
// drawing takes.
class ArtworkScale {
public:
    // Each with its file name's suffix; src/ui/CMakeLists.txt makes the
    // same list.
    static constexpr std::array<double, 4> kScales{1.0, 1.5, 2.0, 3.0};

    // The copy to draw from at a ratio of device pixels to the picture's
    // own: the smallest that is not smaller, so that a drawing is only ever
    // shrunk; above the largest, the largest.
    static std::size_t pick(double ratio);

    // The copy's name among the compiled-in resources: girl@1.5x.png.
    static QString resource(const QString &name, std::size_t index);
};

} // namespace mirutana::ui
