#include "ui/PictureBox.h"

#include "ui/Artwork.h"
#include "ui/DrillScale.h"

#include <QMouseEvent>
#include <QPainter>

namespace mirutana::ui {

PictureBox::PictureBox(const QString &objectName, QWidget *parent) : QWidget(parent) { setObjectName(objectName); }

void PictureBox::setBackground(const QColor &color) {
    background_ = color;
    // A solid box hides whatever lies beneath it, a panel the whole band's
    // other panel and controls: Qt then leaves those unpainted.
    setAttribute(Qt::WA_OpaquePaintEvent, color.isValid() && color.alpha() == 255);
    update();
}

void PictureBox::setPicture(const QString &artworkName, QSize size, QPoint at) {
    picture_ = artworkName;
    pictureSize_ = size;
    pictureAt_ = at;
    rendered_ = QPixmap();
    update();
}

void PictureBox::setRendered(const QPixmap &drawing) {
    rendered_ = drawing;
    update();
}

void PictureBox::setBorder(bool on) {
    border_ = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (background_.isValid()) painter.fillRect(rect(), background_);
    if (!picture_.isEmpty()) {
        // Drawn from the vector artwork at the size shown: again only when
        // the drill's scale or the screen's pixel ratio changes.
        const qreal ratio = devicePixelRatioF();
        const qreal scale = DrillScale::of(this);
        const QSize size = DrillScale::scaled(pictureSize_, scale);
        if (rendered_.isNull() || !qFuzzyCompare(rendered_.devicePixelRatio(), ratio) ||
            rendered_.deviceIndependentSize().toSize() != size)
            rendered_ = Artwork::render(picture_, size, ratio);
        if (!rendered_.isNull()) painter.drawPixmap(DrillScale::scaled(pictureAt_, scale), rendered_);
    }
    if (border_) {
        const QColor base = background_.isValid() ? background_ : QColor(255, 255, 192);
        painter.setPen(base.darker(160));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

} // namespace mirutana::ui
