#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>

namespace mirutana {

// A button that shows its background colour, with a raised edge that sinks
// while it is pressed.
class ColorButton final : public QPushButton {
    Q_OBJECT
public:
    ColorButton(const QString &objectName, const QString &text, const QColor &background, const QFont &font,
                QWidget *parent);

    QColor background() const { return background_; }

private:
    QColor background_;
};

} // namespace mirutana
