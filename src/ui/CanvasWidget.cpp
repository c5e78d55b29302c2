#include "ui/CanvasWidget.h"

#include "ui/DrillLayout.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace mirutana {

namespace {

// The part of a widget that its shown opaque children (or theirs, through
// a transparent child) cover entirely.
QRegion coveredByChildren(const QWidget &widget) {
    QRegion covered;
    for (QObject *object : widget.children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        if (child == nullptr || child->isHidden() || child->isWindow()) continue;
        if (child->testAttribute(Qt::WA_OpaquePaintEvent))
            covered += child->geometry();
        else
            covered += coveredByChildren(*child).intersected(child->rect()).translated(child->pos());
    }
    return covered;
}

} // namespace

CanvasWidget::CanvasWidget(QWidget *parent) : QWidget(parent), drawingFont_(layout::canvasFont()) {
    setObjectName("canvas");
    setFixedSize(layout::kCanvasSize);
    // Painting covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage &CanvasWidget::surface() const {
    if (image_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        image_ = QImage(static_cast<int>(std::ceil(layout::kCanvasSize.width() * ratio)),
                        static_cast<int>(std::ceil(layout::kCanvasSize.height() * ratio)), QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        image_.fill(layout::kCanvasBackground);
    }
    return image_;
}

void CanvasWidget::setPenColor(const QColor &color) { pen_ = color; }
void CanvasWidget::setFillColor(const QColor &color) { fill_ = color; }
void CanvasWidget::setFillStyle(FillStyle style) { fillStyle_ = style; }
void CanvasWidget::setTextPosition(QPoint at) { textPosition_ = at; }

void CanvasWidget::drawText(const QString &text) {
    if (text.isEmpty()) return;
    QPainter painter(&surface());
    painter.setFont(drawingFont_);
    painter.setPen(pen_);
    const QFontMetrics metrics(drawingFont_, &image_);
    // The position is the top-left corner of the text's cell; Qt draws from
    // the baseline.
    const QPoint baseline = textPosition_ + QPoint(0, metrics.ascent());
    painter.drawText(baseline, text);

    const QRect cell(textPosition_, QSize(metrics.horizontalAdvance(text), metrics.height()));
    changed(cell.united(metrics.boundingRect(text).translated(baseline)).adjusted(-2, -2, 2, 2));
}

int CanvasWidget::textWidth(const QString &text) const {
    return QFontMetrics(drawingFont_, &surface()).horizontalAdvance(text);
}

void CanvasWidget::fillRect(int x1, int y1, int x2, int y2, const QColor &color) {
    const QRect rect = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    QPainter painter(&surface());
    painter.fillRect(rect, color);
    changed(rect);
}

void CanvasWidget::roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right - left < 2 || bottom - top < 2) return;

    QPainter painter(&surface());
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen outline(pen_);
    outline.setWidth(0); // one pixel wide at any scale
    painter.setPen(outline);
    painter.setBrush(fillStyle_ == FillStyle::Solid ? QBrush(fill_) : Qt::NoBrush);
    // The figure covers columns left .. right − 1 and rows top .. bottom − 1;
    // a one-pixel pen draws through the pixel centres of that box.
    const QRectF box(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
    painter.drawRoundedRect(box, ellipseWidth / 2.0, ellipseHeight / 2.0);
    changed(QRect(left, top, right - left, bottom - top));
}

void CanvasWidget::refresh() {
    if (dirty_.isEmpty()) return;
    update(dirty_);
    dirty_ = QRegion();
}

QColor CanvasWidget::pixel(int x, int y) const {
    const QImage &image = surface();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

void CanvasWidget::changed(const QRect &rect) {
    // What lies beneath an opaque control is not seen; repainting it would
    // only repaint the control (the keypad's keys under a new card).
    const QRegion visible =
        QRegion(rect.intersected(QRect(QPoint(0, 0), layout::kCanvasSize))) - coveredByChildren(*this);
    if (visible.isEmpty()) return;
    dirty_ += visible;
    // Shown when the handler gives the window a chance to paint, or at once
    // through refresh().
    update(visible);
}

void CanvasWidget::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    if (image_.isNull()) {
        painter.fillRect(event->rect(), layout::kCanvasBackground);
        return;
    }
    const qreal ratio = image_.devicePixelRatio();
    for (const QRect &rect : event->region()) {
        const QRectF source(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio);
        painter.drawImage(QRectF(rect), image_, source);
    }
}

} // namespace mirutana
