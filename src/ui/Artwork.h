#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace mirutana::ui {

// The pictures compiled into the program (assets/<name>.svg, or PNG copies
// of it where the build has no Qt Svg: ArtworkDrawing).
class Artwork {
public:
    // The picture drawn at a size in device-independent pixels, rendered at
    // the given device pixel ratio so that it stays sharp on high-DPI
    // screens. A null pixmap when the picture is missing.
    static QPixmap render(const QString &name, QSize size, qreal devicePixelRatio);
    // The same as an image; unlike a pixmap it may be drawn on any thread.
    static QImage renderImage(const QString &name, QSize size, qreal devicePixelRatio);

    // The window icon: the small drawing at 16 × 16, the full one above.
    static QIcon windowIcon();
    // Its drawings, one per size, made on any thread; and the icon made of them.
    static QList<QImage> windowIconImages();
    static QIcon windowIcon(const QList<QImage> &images);
};

} // namespace mirutana::ui
