#include "ui/ProblemCardPicture.h"

#include "look/DrillLettering.h"
#include "look/DrillLook.h"
#include "ui/DrillScale.h"
#include "ui/LookQt.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace mirutana::ui {

using namespace look;

void ProblemCardPicture::show(const drill::ProblemCard &card) {
    card_ = Texts{QString::fromStdString(card.scoreLine), QString::fromStdString(card.prompt),
                  QString::fromStdString(card.problem)};
    mark_.reset();
}

int ProblemCardPicture::problemWidth() const {
    return card_ ? QFontMetrics(qt(kCanvasLettering)).horizontalAdvance(card_->problem) : 0;
}

QRect ProblemCardPicture::cardArea() { return qt(kCardPlace); }

QRect ProblemCardPicture::markArea() { return {qt(kMarkAt), QSize(kMarkSquare + 1, kMarkSquare + 1)}; }

void ProblemCardPicture::paint(QPainter &painter, QPoint bandOrigin, qreal scale) const {
    if (!card_) return;
    const QPoint panelAt = DrillScale::scaled(bandOrigin, scale);
    const auto place = [&](QPoint logical) { return DrillScale::scaled(bandOrigin + logical, scale) - panelAt; };

    // The card: a one-pixel outline through the pixel centres of its box, in
    // the card's own white, filled.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen outline(Qt::white);
    outline.setWidth(0); // one pixel wide at any scale
    painter.setPen(outline);
    painter.setBrush(Qt::white);
    const QRect box = DrillScale::scaled(qt(kCardPlace).translated(bandOrigin), scale).translated(-panelAt);
    painter.drawRoundedRect(QRectF(box.x() + 0.5, box.y() + 0.5, box.width() - 1, box.height() - 1),
                            kCardCornerDiameter * scale / 2.0, kCardCornerDiameter * scale / 2.0);

    // Glyphs drawn in a font of the shown size, not magnified ones; each
    // text's place is the top-left corner of its cell.
    const QFont font = DrillScale::scaled(qt(kCanvasLettering), scale);
    painter.setFont(font);
    const int ascent = QFontMetrics(font, painter.device()).ascent();
    const auto text = [&](QPoint logical, const QString &t, const QColor &colour) {
        painter.setPen(colour);
        painter.drawText(place(logical) + QPoint(0, ascent), t);
    };
    text(qt(kScoreLineAt), card_->scoreLine, Qt::black);
    text(qt(kPromptAt), card_->prompt, Qt::black);
    text(qt(kProblemAt), card_->problem, Qt::black);
    if (mark_)
        text(qt(kMarkAt), QString::fromUtf8(*mark_ == drill::Verdict::Right ? kRightMark : kWrongMark), qt(kMarkRed));
}

} // namespace mirutana::ui
