#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace mirutana::ui {

// One picture of assets/ as the build compiled it in, drawn at a size in
// device pixels. Two builds of it: from the SVG with Qt Svg
// (ArtworkDrawingSvg.cpp), or, where Qt Svg is missing (the Windows build),
// from PNG copies made at build time at a few pixel ratios
// (ArtworkDrawingPng.cpp, ArtworkScale).
class ArtworkDrawing {
public:
    explicit ArtworkDrawing(const QString &name);
    ~ArtworkDrawing();
    ArtworkDrawing(const ArtworkDrawing &) = delete;
    ArtworkDrawing &operator=(const ArtworkDrawing &) = delete;

    // A null image when the picture is missing.
    QImage draw(QSize devicePixels) const;

private:
    struct Source;
    std::unique_ptr<Source> source_;
};

} // namespace mirutana::ui
