/*
 * Turns touches on an area widget into taps on its controls, one per finger, so that several
 * pupils can press different controls at once. The constructor enables touch on the area and
 * filters its events. eventFilter uses controlAt to find the button, line edit or PictureBox under
 * each new finger and records it in fingers_ under the touch point's id. A button then shows
 * pressed while its finger stays over it, and on release over the control it acts as if clicked.
 * While another window is modal, new fingers take nothing.
 */
#include "ui/TouchTaps.h"

#include "ui/PictureBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QTouchEvent>
#include <QWidget>

namespace mirutana::ui {

namespace {

// The point is mapped into the control's own coordinates, so a finger slid onto a neighbour counts
// as off the control.
bool over(const QWidget *control, QPointF global) {
    return control->rect().contains(control->mapFromGlobal(global).toPoint());
}

// The finger is on the control: a button looks pressed.
void press(QWidget *control) {
    if (auto *button = qobject_cast<QAbstractButton *>(control)) button->setDown(true);
}

void slide(QWidget *control, QPointF global) {
    if (auto *button = qobject_cast<QAbstractButton *>(control)) button->setDown(over(control, global));
}

// Lifted: over the control, the control acts as for a click. Not through
// made-up mouse events: those would carry one pointer's state across the
// fingers of several pupils.
void lift(QWidget *control, QPointF global) {
    // A control that was hidden or disabled while held only springs back; it does not act.
    const bool click = over(control, global) && control->isVisible() && control->isEnabled();
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setDown(false);
        if (click) button->click();
        return;
    }
    if (!click) return;
    // Gives the focus a mouse click would give, so a text box can then be typed into.
    if (control->focusPolicy() & Qt::ClickFocus) control->setFocus(Qt::MouseFocusReason);
    // A text box or a panel that reports its clicks.
    if (control->metaObject()->indexOfSignal("clicked()") >= 0) QMetaObject::invokeMethod(control, "clicked");
}

} // namespace

TouchTaps::TouchTaps(QWidget *area) : QObject(area), area_(area) {
    area->setAttribute(Qt::WA_AcceptTouchEvents);
    area->installEventFilter(this);
}

QWidget *TouchTaps::controlAt(QPointF at) const {
    // Walks up from the deepest child under the point, so a touch on a label inside a panel
    // reaches the panel. The loop stops before area_, so the area itself is never returned.
    for (QWidget *w = area_->childAt(at.toPoint()); w != nullptr && w != area_; w = w->parentWidget()) {
        if (qobject_cast<QAbstractButton *>(w) != nullptr || qobject_cast<QLineEdit *>(w) != nullptr ||
            qobject_cast<PictureBox *>(w) != nullptr)
            return w;
    }
    return nullptr;
}

bool TouchTaps::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (watched != area_ || (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd &&
                             type != QEvent::TouchCancel))
        return QObject::eventFilter(watched, event);
    auto *touch = static_cast<QTouchEvent *>(event);
    touch->accept();

    // A window over the drill (a message, the viewer) takes every touch.
    const QWidget *modal = QApplication::activeModalWidget();
    // The drill's own window being modal does not block it.
    const bool blocked = modal != nullptr && modal != area_->window();

    if (type == QEvent::TouchCancel) {
        for (const QPointer<QWidget> &control : std::as_const(fingers_))
            if (control) lift(control, QPointF(-1e6, -1e6));
        fingers_.clear();
        return true;
    }
    for (const QEventPoint &point : touch->points()) {
        const int id = point.id();
        switch (point.state()) {
        case QEventPoint::Pressed: {
            QWidget *control = blocked ? nullptr : controlAt(area_->mapFromGlobal(point.globalPosition()));
            // A disabled control is not recorded, so that finger's later moves and its lift are
            // ignored.
            if (control == nullptr || !control->isEnabled()) break;
            fingers_.insert(id, control);
            press(control);
            break;
        }
        case QEventPoint::Updated: {
            // The QPointer is null once the held control is deleted, so moves and the lift then do
            // nothing.
            const QPointer<QWidget> control = fingers_.value(id);
            if (control) slide(control, point.globalPosition());
            break;
        }
        case QEventPoint::Released: {
            const QPointer<QWidget> control = fingers_.take(id);
            if (control) lift(control, point.globalPosition());
            break;
        }
        default:
            break;
        }
    }
    // Every touch on the area is consumed here, so the area's own handlers never receive it.
    return true;
}

} // namespace mirutana::ui
