#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace mirutana {

// The pictures compiled into the program (":/artwork/<name>.svg").
class Artwork {
public:
    // The picture drawn at a size in device-independent pixels, rendered at
    // the given device pixel ratio so that it stays sharp on high-DPI
    // screens. A null pixmap when the picture is missing.
    static QPixmap render(const QString &name, QSize size, qreal devicePixelRatio);

    // The window icon: the small drawing at 16 × 16, the full one above.
    static QIcon windowIcon();
};

} // namespace mirutana
