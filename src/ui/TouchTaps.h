#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace mirutana::ui {

// Touches on an area of the window (a band's panel, or what belongs to
// everyone), each point a finger of its own. A touch acts like a click on
// the control where it began: the control is pressed while the finger is
// on it, and clicked if the finger is lifted there; slid off, it is
// released without a click. Qt gives each area its own touch points, so a
// finger resting in one band holds nothing in another; within an area the
// points are taken in the order they come.
class TouchTaps final : public QObject {
    Q_OBJECT
public:
    explicit TouchTaps(QWidget *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The control a point at (area's coordinates) would click: a button, a
    // text box, a panel's free area.
    QWidget *controlAt(QPointF at) const;

    QWidget *area_;
    QHash<int, QPointer<QWidget>> fingers_; // the control each point began on
};

} // namespace mirutana::ui
