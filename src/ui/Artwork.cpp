#include "ui/Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace mirutana {

namespace {

QString resource(const QString &name) { return QString(":/artwork/%1.svg").arg(name); }

QImage draw(QSvgRenderer &renderer, QSize size, qreal devicePixelRatio) {
    if (!renderer.isValid()) return {};
    const QSize device(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace

QImage Artwork::renderImage(const QString &name, QSize size, qreal devicePixelRatio) {
    QSvgRenderer renderer(resource(name));
    return draw(renderer, size, devicePixelRatio);
}

QPixmap Artwork::render(const QString &name, QSize size, qreal devicePixelRatio) {
    return QPixmap::fromImage(renderImage(name, size, devicePixelRatio));
}

QList<QImage> Artwork::windowIconImages() {
    QList<QImage> images;
    // The drawing is read once for all its sizes.
    QSvgRenderer full(resource("icon"));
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

} // namespace mirutana
