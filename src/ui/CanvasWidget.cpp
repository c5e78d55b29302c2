#include "ui/CanvasWidget.h"

#include "ui/DrillLayout.h"
#include "ui/DrillScale.h"

#include <QPaintEvent>
#include <QPainter>

namespace mirutana {

CanvasWidget::CanvasWidget(QWidget *parent) : QWidget(parent) {
    setObjectName("canvas");
    setFixedSize(layout::kCanvasSize);
    // Painting covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::setScale(qreal scale) { setFixedSize(DrillScale::scaled(layout::kCanvasSize, scale)); }

void CanvasWidget::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    for (const QRect &rect : event->region()) painter.fillRect(rect, layout::kCanvasBackground);
}

} // namespace mirutana
