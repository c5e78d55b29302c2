#include "ui/CanvasWidget.h"

#include "look/DrillLook.h"
#include "ui/DrillScale.h"
#include "ui/LookQt.h"

#include <QPaintEvent>
#include <QPainter>

namespace mirutana::ui {

CanvasWidget::CanvasWidget(QWidget *parent) : QWidget(parent) {
    setObjectName("canvas");
    setFixedSize(qt(look::kCanvasSize));
    // Painting covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::setScale(qreal scale) { setFixedSize(DrillScale::scaled(qt(look::kCanvasSize), scale)); }

void CanvasWidget::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    for (const QRect &rect : event->region()) painter.fillRect(rect, qt(look::kCanvasBackground));
}

} // namespace mirutana::ui
