#include "ui/Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace mirutana {

namespace {

QString resource(const QString &name) { return QString(":/artwork/%1.svg").arg(name); }

QPixmap draw(QSvgRenderer &renderer, QSize size, qreal devicePixelRatio) {
    if (!renderer.isValid()) return {};
    const QSize device(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    QPixmap pixmap(device);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QPixmap Artwork::render(const QString &name, QSize size, qreal devicePixelRatio) {
    QSvgRenderer renderer(resource(name));
    return draw(renderer, size, devicePixelRatio);
}

QIcon Artwork::windowIcon() {
    QIcon icon;
    // The drawing is read once for all its sizes.
    QSvgRenderer full(resource("icon"));
    QPixmap small = render("icon16", QSize(16, 16), 1.0);
    if (small.isNull()) small = draw(full, QSize(16, 16), 1.0);
    if (!small.isNull()) icon.addPixmap(small);
    for (int side : {24, 32, 48, 64, 128, 256}) {
        const QPixmap large = draw(full, QSize(side, side), 1.0);
        if (!large.isNull()) icon.addPixmap(large);
    }
    return icon;
}

} // namespace mirutana
