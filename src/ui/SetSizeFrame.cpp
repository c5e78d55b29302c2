#include "ui/SetSizeFrame.h"

#include "look/DrillLook.h"
#include "ui/DrillScale.h"
#include "ui/LookQt.h"

#include <QEvent>

namespace mirutana::ui {

using namespace look;

SetSizeFrame::SetSizeFrame(QWidget *parent) : QGroupBox("出題数", parent) {
    setObjectName("setSizeFrame");
    restyle();
}

void SetSizeFrame::changeEvent(QEvent *event) {
    // The drill's scale comes down with the font of each new scale.
    if (event->type() == QEvent::FontChange) restyle();
    QGroupBox::changeEvent(event);
}

void SetSizeFrame::restyle() {
    const qreal scale = DrillScale::of(this);
    const auto px = [scale](int logical) { return QString::number(DrillScale::scaled(logical, scale)) + "px"; };
    QString sheet = QString("QGroupBox { background-color: %1; border: %3 groove %2; margin-top: %4; }"
                            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: %5;"
                            " padding: 0px %6; background-color: %1; }")
                        .arg(qt(kApricot).name(), qt(kApricot).darker(140).name(), px(kSetSizeFrameBorder),
                             px(kSetSizeFrameTitleRoom), px(kSetSizeFrameTitleLeft), px(kSetSizeFrameTitlePadding));
    // At the drill's own size the marks keep the style's size, as always.
    if (scale != 1.0)
        sheet += QString("QRadioButton::indicator { width: %1; height: %1; }").arg(px(kSetSizeOptionMark));
    if (sheet != styleSheet()) setStyleSheet(sheet);
}

} // namespace mirutana::ui
