/*
 * Renders the pictures compiled into the program through ArtworkDrawing, converting a logical size
 * and pixel ratio into device pixels. It also builds the window icon from a small drawing plus
 * several larger renderings of the full one.
 */
#include "ui/Artwork.h"

#include "ui/ArtworkDrawing.h"

#include <cmath>

namespace mirutana::ui {

namespace {

// Rounds the device size up, so 20×20 at ratio 1.5 gives 30×30 and 21 at 1.25 gives 27. The image
// is then tagged with the ratio so painters treat it at its logical size; a null image stays
// untagged.
QImage draw(const ArtworkDrawing &drawing, QSize size, qreal devicePixelRatio) {
    const QSize device(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    QImage image = drawing.draw(device);
    if (!image.isNull()) image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace

QImage Artwork::renderImage(const QString &name, QSize size, qreal devicePixelRatio) {
    return draw(ArtworkDrawing(name), size, devicePixelRatio);
}

QPixmap Artwork::render(const QString &name, QSize size, qreal devicePixelRatio) {
    return QPixmap::fromImage(renderImage(name, size, devicePixelRatio));
}

QList<QImage> Artwork::windowIconImages() {
    QList<QImage> images;
    // The drawing is read once for all its sizes.
    const ArtworkDrawing full("icon");
    // A separate icon16 picture is tried first, falling back to the full drawing shrunk to 16. Any
    // size that comes out null is simply left out of the list.
    QImage small = renderImage("icon16", QSize(16, 16), 1.0);
    if (small.isNull()) small = draw(full, QSize(16, 16), 1.0);
    if (!small.isNull()) images.append(small);
    for (int side : {24, 32, 48, 64, 128, 256}) {
        const QImage large = draw(full, QSize(side, side), 1.0);
        if (!large.isNull()) images.append(large);
    }
    return images;
}

QIcon Artwork::windowIcon(const QList<QImage> &images) {
    QIcon icon;
    for (const QImage &image : images) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QIcon Artwork::windowIcon() { return windowIcon(windowIconImages()); }

} // namespace mirutana::ui
