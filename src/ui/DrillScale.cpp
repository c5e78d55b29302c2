/*
 * Keeps each widget's logical geometry, font and fit-to-text corner as dynamic properties, and
 * multiplies them by a scale stored on the window. The setters record the logical value and apply
 * it at the scale of() finds. apply() later stores a new scale on a root and walks its child
 * widgets, placing each again from its stored properties. A widget never placed through here keeps
 * its geometry when the scale changes.
 */
#include "ui/DrillScale.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace mirutana::ui {

namespace {

constexpr const char *kScale = "drillScale";
constexpr const char *kGeometry = "drillGeometry";
constexpr const char *kFont = "drillFont";
constexpr const char *kFitAt = "drillFitAt";

} // namespace

// Rounds to the nearest pixel, halves away from zero: 13 at scale 1.5 is 19.5, which gives 20.
int DrillScale::scaled(int logical, qreal scale) { return static_cast<int>(std::lround(logical * scale)); }

QRect DrillScale::scaled(const QRect &r, qreal scale) {
    // Edges are scaled, not sizes: neighbours that touch keep touching.
    const int left = scaled(r.x(), scale);
    const int top = scaled(r.y(), scale);
    // Example at scale 1.5: x 1, width 1 gives left 2 and right edge lround(3) = 3, so width 1. A
    // neighbour at x 2 starts at 3, so the two still meet.
    return {left, top, scaled(r.x() + r.width(), scale) - left, scaled(r.y() + r.height(), scale) - top};
}

QSize DrillScale::scaled(QSize s, qreal scale) { return {scaled(s.width(), scale), scaled(s.height(), scale)}; }

QPoint DrillScale::scaled(QPoint p, qreal scale) { return {scaled(p.x(), scale), scaled(p.y(), scale)}; }

QFont DrillScale::scaled(const QFont &logical, qreal scale) {
    QFont font(logical);
    if (scale == 1.0) return font;
    // A font given in points stays in points and one in pixels stays in pixels; a font with
    // neither is returned as it is.
    if (logical.pointSizeF() > 0)
        font.setPointSizeF(logical.pointSizeF() * scale);
    else if (logical.pixelSize() > 0)
        font.setPixelSize(scaled(logical.pixelSize(), scale));
    return font;
}

qreal DrillScale::fitting(QSize logical, QSize area) {
    // An empty logical size would divide by zero, so it takes scale 1.
    if (logical.isEmpty()) return 1.0;
    const qreal scale = std::min(static_cast<qreal>(area.width()) / logical.width(),
                                 static_cast<qreal>(area.height()) / logical.height());
    // Example: 1024 × 740 in an area of 2048 × 1110 gives min(2, 1.5) = 1.5. A smaller area would
    // give less than 1 and is held at 1.
    return std::max(1.0, scale);
}

qreal DrillScale::of(const QWidget *widget) {
    for (const QWidget *w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant scale = w->property(kScale);
        if (scale.isValid()) return scale.toReal();
        // The search ends at the first window, so a dialog does not take its parent window's
        // scale.
        if (w->isWindow()) break;
    }
    return 1.0;
}

void DrillScale::setGeometry(QWidget *widget, const QRect &logical) {
    widget->setProperty(kGeometry, logical);
    widget->setGeometry(scaled(logical, of(widget)));
}

void DrillScale::move(QWidget *widget, QPoint logical) {
    QRect r = widget->property(kGeometry).toRect();
    // A widget never placed through here starts from its current size at the origin.
    if (!widget->property(kGeometry).isValid()) r = QRect(QPoint(), widget->size());
    r.moveTopLeft(logical);
    setGeometry(widget, r);
}

void DrillScale::setFont(QWidget *widget, const QFont &logical) {
    widget->setProperty(kFont, logical);
    widget->setFont(scaled(logical, of(widget)));
}

void DrillScale::fitToText(QWidget *widget, QPoint logical) {
    widget->setProperty(kFitAt, logical);
    // The label takes its size from its text in the font it already has, which is scaled; only the
    // corner is scaled here.
    widget->adjustSize();
    widget->move(scaled(logical, of(widget)));
}

void DrillScale::place(QWidget *widget, qreal scale) {
    const QVariant font = widget->property(kFont);
    if (font.isValid()) widget->setFont(scaled(font.value<QFont>(), scale));
    const QVariant geometry = widget->property(kGeometry);
    if (geometry.isValid()) widget->setGeometry(scaled(geometry.toRect(), scale));
    const QVariant fitAt = widget->property(kFitAt);
    if (fitAt.isValid()) {
        widget->adjustSize();
        widget->move(scaled(fitAt.toPoint(), scale));
    }
}

void DrillScale::apply(QWidget *root, qreal scale) {
    // Stored first, so that any later setter on a descendant finds this scale through of().
    root->setProperty(kScale, scale);
    // Fonts before sizes: a label fitted to its text measures it in the new
    // font. Parents first, so that inherited fonts have arrived.
    const auto visit = [scale](QWidget *w, const auto &self) -> void {
        place(w, scale);
        for (QObject *object : w->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            // Child windows are not walked into; they keep whatever scale they carry.
            if (child != nullptr && !child->isWindow()) self(child, self);
        }
    };
    visit(root, visit);
}

} // namespace mirutana::ui
