#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace mirutana::ui {

// The "おわり" banner's caption, fitted into the pale field it stands on. A
// long set (up to eleven marks and more, when a set runs on past its last
// problem) would run past the field in the window's font: it then takes a
// smaller font, on one line, or on two (the count, then the marks) when
// two lines let it be larger.
class FittedCaption {
public:
    // font and room (from the caption's place to the field's edges) are
    // logical; the fit is measured as drawn at the scale, since glyphs do not
    // grow exactly in step with it.
    static FittedCaption fit(const QString &caption, const QFont &font, QSize room, qreal scale);

    QString text; // with a line break where it is split
    QFont font;   // logical
};

} // namespace mirutana::ui
