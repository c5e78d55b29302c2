#pragma once

#include "look/Lettering.h"

#include <QColor>
#include <QFont>
#include <QPushButton>

namespace mirutana::ui {

// A button that shows its background colour, with a raised edge that sinks
// while it is pressed.
class ColorButton final : public QPushButton {
    Q_OBJECT
public:
    ColorButton(const QString &objectName, const QString &text, const QColor &background, const QFont &font,
                QWidget *parent);
    // Captioned and lettered from the window's table.
    ColorButton(const QString &objectName, const look::Caption &caption, const QColor &background, QWidget *parent);

    QColor background() const { return background_; }

protected:
    // Drawn here rather than through a style sheet: the window holds some
    // ninety of these buttons, and a style sheet for each costs the start-up
    // a parse and a styled polish per button.
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QColor background_;
    QColor light_;
    QColor shade_;
    QColor pressedFace_;
};

} // namespace mirutana::ui
