#include "ui/CanvasWidget.h"

#include "ui/DrillLayout.h"
#include "ui/DrillScale.h"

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

CanvasWidget::CanvasWidget(QWidget *parent)
    : QWidget(parent), drawingFont_(layout::canvasFont()), scaledFont_(drawingFont_) {
    setObjectName("canvas");
    setFixedSize(layout::kCanvasSize);
    // Painting covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage &CanvasWidget::surface() const {
    if (image_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        const QSize size = DrillScale::scaled(layout::kCanvasSize, scale_);
        image_ = QImage(static_cast<int>(std::ceil(size.width() * ratio)),
                        static_cast<int>(std::ceil(size.height() * ratio)), QImage::Format_RGB32);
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
    const QFontMetrics metrics(drawingFont_, &surface());
    // The position is the top-left corner of the text's cell.
    const QPoint baseline = textPosition_ + QPoint(0, metrics.ascent());
    const QRect cell(textPosition_, QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QRect bounds = cell.united(metrics.boundingRect(text).translated(baseline)).adjusted(-2, -2, 2, 2);
    draw({Stroke::Kind::Text, bounds, textPosition_, text, pen_, {}, 0, 0});
}

int CanvasWidget::textWidth(const QString &text) const {
    return QFontMetrics(drawingFont_, &surface()).horizontalAdvance(text);
}

void CanvasWidget::fillRect(int x1, int y1, int x2, int y2, const QColor &color) {
    const QRect rect = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    draw({Stroke::Kind::Fill, rect, {}, {}, color, color, 0, 0});
}

void CanvasWidget::roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right - left < 2 || bottom - top < 2) return;
    // The figure covers columns left .. right − 1 and rows top .. bottom − 1.
    draw({Stroke::Kind::RoundRect,
          QRect(left, top, right - left, bottom - top),
          {},
          {},
          pen_,
          fillStyle_ == FillStyle::Solid ? fill_ : QColor(),
          ellipseWidth,
          ellipseHeight});
}

void CanvasWidget::draw(const Stroke &stroke) {
    {
        QPainter painter(&surface());
        paint(painter, stroke);
    }
    changed(stroke.bounds);
    keep(stroke);
}

void CanvasWidget::paint(QPainter &painter, const Stroke &stroke) const {
    const qreal s = scale_;
    switch (stroke.kind) {
    case Stroke::Kind::Text: {
        // Glyphs drawn in a font of the shown size, not magnified ones.
        painter.setFont(scaledFont_);
        painter.setPen(stroke.pen);
        const QFontMetrics metrics(scaledFont_, painter.device());
        const QPoint at = DrillScale::scaled(stroke.at, s);
        // Qt draws from the baseline.
        painter.drawText(at + QPoint(0, metrics.ascent()), stroke.text);
        break;
    }
    case Stroke::Kind::Fill:
        painter.fillRect(DrillScale::scaled(stroke.bounds, s), stroke.fill);
        break;
    case Stroke::Kind::RoundRect: {
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen outline(stroke.pen);
        outline.setWidth(0); // one pixel wide at any scale
        painter.setPen(outline);
        painter.setBrush(stroke.fill.isValid() ? QBrush(stroke.fill) : Qt::NoBrush);
        // A one-pixel pen draws through the pixel centres of the box.
        const QRect box = DrillScale::scaled(stroke.bounds, s);
        painter.drawRoundedRect(QRectF(box.x() + 0.5, box.y() + 0.5, box.width() - 1, box.height() - 1),
                                stroke.ellipseWidth * s / 2.0, stroke.ellipseHeight * s / 2.0);
        break;
    }
    }
}

void CanvasWidget::keep(Stroke stroke) {
    // What an opaque stroke covers: all of a filled rectangle; of a filled
    // rounded one, all but its corners.
    QRegion hidden;
    if (stroke.kind == Stroke::Kind::Fill) {
        hidden = stroke.bounds;
    } else if (stroke.kind == Stroke::Kind::RoundRect && stroke.fill.isValid()) {
        const int rx = (stroke.ellipseWidth + 1) / 2;
        const int ry = (stroke.ellipseHeight + 1) / 2;
        hidden = QRegion(stroke.bounds.adjusted(rx, 0, -rx, 0)) + QRegion(stroke.bounds.adjusted(0, ry, 0, -ry));
    }
    if (!hidden.isEmpty()) {
        std::erase_if(strokes_,
                      [&hidden](const Stroke &earlier) { return (QRegion(earlier.bounds) - hidden).isEmpty(); });
    }
    strokes_.push_back(std::move(stroke));
}

void CanvasWidget::setScale(qreal scale) {
    if (scale == scale_) return;
    scale_ = scale;
    scaledFont_ = DrillScale::scaled(drawingFont_, scale);
    setFixedSize(DrillScale::scaled(layout::kCanvasSize, scale));
    redraw();
}

void CanvasWidget::redraw() {
    if (!image_.isNull()) {
        image_ = QImage();
        QPainter painter(&surface());
        for (const Stroke &stroke : strokes_) paint(painter, stroke);
    }
    dirty_ = QRegion();
    update();
}

bool CanvasWidget::event(QEvent *event) {
    // Moved to a screen of another pixel density: drawn again for it.
    if (event->type() == QEvent::ScreenChangeInternal && !image_.isNull() &&
        !qFuzzyCompare(image_.devicePixelRatio(), devicePixelRatioF()))
        redraw();
    return QWidget::event(event);
}

void CanvasWidget::refresh() {
    if (dirty_.isEmpty()) return;
    update(dirty_);
    dirty_ = QRegion();
}

QColor CanvasWidget::pixel(int x, int y) const {
    const QImage &image = surface();
    const qreal device = scale_ * image.devicePixelRatio();
    return image.pixelColor(static_cast<int>((x + 0.5) * device), static_cast<int>((y + 0.5) * device));
}

void CanvasWidget::changed(const QRect &logical) {
    // What lies beneath an opaque control is not seen; repainting it would
    // only repaint the control (the keypad's keys under a new card).
    const QRect rect = DrillScale::scaled(logical, scale_);
    const QRegion visible = QRegion(rect.intersected(this->rect())) - coveredByChildren(*this);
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
