#include "ui/ColorButton.h"

#include "ui/DrillScale.h"
#include "ui/FontCatalog.h"

#include <QEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace mirutana::ui {

namespace {

constexpr int kLogicalEdge = 2; // width of the raised edge at the drill's own size

} // namespace

ColorButton::ColorButton(const QString &objectName, const look::Caption &caption, const QColor &background,
                         QWidget *parent)
    : ColorButton(objectName, QString::fromUtf8(caption.text), background, FontCatalog::font(caption.lettering),
                  parent) {}

ColorButton::ColorButton(const QString &objectName, const QString &text, const QColor &background, const QFont &font,
                         QWidget *parent)
    : QPushButton(text, parent), background_(background), light_(background.lighter(125)),
      shade_(background.darker(150)), pressedFace_(background.darker(112)) {
    setObjectName(objectName);
    DrillScale::setFont(this, font);
    // Never the keyboard's: Space and Return must not press a button the
    // pupil did not just touch, perhaps one covered or in another band.
    setFocusPolicy(Qt::NoFocus);
}

bool ColorButton::event(QEvent *event) {
    const bool handled = QPushButton::event(event);
    // The face and edges cover the whole button, so Qt need not paint what
    // lies beneath it. The style's polish clears this for push buttons,
    // whose usual faces have see-through corners: set again after it.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void ColorButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const bool down = isDown();
    const int w = width();
    const int h = height();
    const int edge = std::max(kLogicalEdge, DrillScale::scaled(kLogicalEdge, DrillScale::of(this)));
    painter.fillRect(rect(), down ? pressedFace_ : background_);

    // Light top and left edges, dark bottom and right ones, meeting in
    // mitred corners; swapped while pressed.
    painter.setPen(Qt::NoPen);
    painter.setBrush(down ? shade_ : light_);
    painter.drawPolygon(QPolygon({{0, 0}, {w, 0}, {w - edge, edge}, {edge, edge}, {edge, h - edge}, {0, h}}));
    painter.setBrush(down ? light_ : shade_);
    painter.drawPolygon(QPolygon({{w, 0}, {w, h}, {0, h}, {edge, h - edge}, {w - edge, h - edge}, {w - edge, edge}}));

    // No padding: the large captions fill the small buttons. Pressed, the
    // caption moves down and right with the face.
    QRect inside = rect().adjusted(edge, edge, -edge, -edge);
    if (down) inside.adjust(edge, edge, 0, 0);
    painter.setPen(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(inside, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inside.adjusted(edge, edge, -edge, -edge);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace mirutana::ui
