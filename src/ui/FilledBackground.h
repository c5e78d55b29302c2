#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace mirutana::ui {

// Gives a widget a solid background of its own. Buttons fill from the
// Button role, labels and frames from Window: the widget's own background
// role is the one set.
inline void fillBackground(QWidget *widget, const QColor &color) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace mirutana::ui
