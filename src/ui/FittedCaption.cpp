#include "ui/FittedCaption.h"

#include "ui/DrillScale.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>

namespace mirutana::ui {

namespace {

// A font's steps down, in points; below the last the caption stays as small.
constexpr qreal kStep = 0.25;
constexpr qreal kSmallest = 6;

// Measured as drawn at the scale.
struct Room {
    QSize size;
    qreal scale;
};

bool fits(const QStringList &lines, const QFont &logical, Room room) {
    const QFontMetricsF metrics(DrillScale::scaled(logical, room.scale));
    const QSize size = DrillScale::scaled(room.size, room.scale);
    // The ink counts, not the advance: the last mark's own blank may stand
    // over the field's edge.
    qreal widest = 0;
    for (const QString &line : lines) widest = std::max(widest, metrics.tightBoundingRect(line).right());
    // A label's lines stand one line spacing apart, each one font height tall.
    const qreal height = metrics.height() + metrics.lineSpacing() * static_cast<qreal>(lines.size() - 1);
    return widest <= size.width() && height <= size.height();
}

// The largest font of the family, no larger than the given one, that fits.
QFont largestFitting(const QStringList &lines, QFont font, Room room) {
    while (!fits(lines, font, room) && font.pointSizeF() - kStep >= kSmallest)
        font.setPointSizeF(font.pointSizeF() - kStep);
    return font;
}

} // namespace

FittedCaption FittedCaption::fit(const QString &caption, const QFont &font, QSize logicalRoom, qreal scale) {
    const Room room{logicalRoom, scale};
    const QStringList one{caption};
    if (fits(one, font, room)) return {caption, font};
    const QFont oneLine = largestFitting(one, font, room);
    // Split after the count's closing parenthesis and its blank.
    const qsizetype cut = caption.indexOf(QStringLiteral(") "));
    if (cut < 0) return {caption, oneLine};
    const QStringList two{caption.left(cut + 1), caption.mid(cut + 2)};
    const QFont twoLines = largestFitting(two, font, room);
    if (twoLines.pointSizeF() > oneLine.pointSizeF() && fits(two, twoLines, room)) return {two.join(u'\n'), twoLines};
    return {caption, oneLine};
}

} // namespace mirutana::ui
