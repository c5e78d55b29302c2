#include "ui/Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace mirutana {

QPixmap Artwork::render(const QString &name, QSize size, qreal devicePixelRatio) {
    QSvgRenderer renderer(QString(":/artwork/%1.svg").arg(name));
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

QIcon Artwork::windowIcon() {
    QIcon icon;
    QPixmap small = render("icon16", QSize(16, 16), 1.0);
    if (small.isNull()) small = render("icon", QSize(16, 16), 1.0);
    if (!small.isNull()) icon.addPixmap(small);
    for (int side : {24, 32, 48, 64, 128, 256}) {
        const QPixmap large = render("icon", QSize(side, side), 1.0);
        if (!large.isNull()) icon.addPixmap(large);
    }
    return icon;
}

} // namespace mirutana
