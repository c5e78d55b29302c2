#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace mirutana::ui {

// The drill is laid out in its 1024 × 740 logical coordinates and drawn at a
// uniform scale, so that it fills a larger window with crisp text and
// artwork. A widget placed through here keeps its logical place and font,
// and takes them again at the scale of its window whenever that changes:
// places, sizes and point sizes are multiplied, never a bitmap.
class DrillScale {
public:
    static void setGeometry(QWidget *widget, const QRect &logical);
    static void move(QWidget *widget, QPoint logical);
    static void setFont(QWidget *widget, const QFont &logical);
    // A label that takes the size of its text at every scale, from a
    // logical top-left corner.
    static void fitToText(QWidget *widget, QPoint logical);

    // Gives the window (or any widget and what it holds, up to the next
    // window) a scale and places everything in it anew.
    static void apply(QWidget *root, qreal scale);
    // The scale of the nearest ancestor given one; 1 without.
    static qreal of(const QWidget *widget);

    static int scaled(int logical, qreal scale);
    static QRect scaled(const QRect &logical, qreal scale);
    static QSize scaled(QSize logical, qreal scale);
    static QPoint scaled(QPoint logical, qreal scale);
    static QFont scaled(const QFont &logical, qreal scale);

    // The largest scale at which a logical size fits into an area, never
    // below 1.
    static qreal fitting(QSize logical, QSize area);

private:
    static void place(QWidget *widget, qreal scale);
};

} // namespace mirutana::ui
