/*
 * Draws a picture from its SVG in the :/artwork/ resources. The file is loaded once in the
 * constructor, and each draw renders it antialiased into a transparent premultiplied image of the
 * size asked for.
 */
#include "ui/ArtworkDrawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace mirutana::ui {

// The drawing is read once and then drawn at every size asked for.
struct ArtworkDrawing::Source {
    QSvgRenderer renderer;
};

ArtworkDrawing::ArtworkDrawing(const QString &name) : source_(std::make_unique<Source>()) {
    source_->renderer.load(QString(":/artwork/%1.svg").arg(name));
}

ArtworkDrawing::~ArtworkDrawing() = default;

QImage ArtworkDrawing::draw(QSize devicePixels) const {
    // A picture that failed to load leaves the renderer invalid, and this gives a null image.
    if (!source_->renderer.isValid()) return {};
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        source_->renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(devicePixels)));
    }
    return image;
}

} // namespace mirutana::ui
