#pragma once

#include "look/Lettering.h"

#include <QFont>
#include <QString>

namespace mirutana::ui {

// The three Japanese faces of the windows. The faces named in the layout
// are Windows fonts; on other systems they are replaced by faces of the
// same metrics (IPA fonts) or, when those are missing, by any face that has
// Japanese glyphs, so that no caption ever shows empty boxes.
class FontCatalog {
public:
    using Face = look::Face;

    // The font of a face at a point size, resolved once and then reused.
    static QFont font(Face face, qreal points, bool bold);
    static QFont font(const look::Lettering &lettering) {
        return font(lettering.face, lettering.points, lettering.bold);
    }

    // The family that stands in for a face on this system.
    static QString family(Face face);

private:
    static QString resolveFamily(Face face);
};

} // namespace mirutana::ui
