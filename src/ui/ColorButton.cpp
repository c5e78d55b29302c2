#include "ui/ColorButton.h"

namespace mirutana {

ColorButton::ColorButton(const QString &objectName, const QString &text, const QColor &background, const QFont &font,
                         QWidget *parent)
    : QPushButton(text, parent), background_(background) {
    setObjectName(objectName);
    setFont(font);
    const QString face = background.name();
    const QString light = background.lighter(125).name();
    const QString shade = background.darker(150).name();
    const QString pressedFace = background.darker(112).name();
    // Light top and left edges, dark bottom and right ones; swapped while
    // pressed. No padding: the large captions fill the small buttons.
    setStyleSheet(QString("QPushButton { background-color: %1; color: black; padding: 0px;"
                          " border-style: solid; border-width: 2px; border-color: %2 %3 %3 %2; }"
                          "QPushButton:pressed { background-color: %4; border-color: %3 %2 %2 %3;"
                          " padding-top: 2px; padding-left: 2px; }")
                      .arg(face, light, shade, pressedFace));
}

} // namespace mirutana
