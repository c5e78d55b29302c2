#pragma once

#include <QColor>

namespace mirutana::summary {

// The colours of the marks, alike in the window's charts and the PDF.
struct SummaryPalette {
    static QColor firstTry() { return QColor(0x3f, 0xa3, 0x5b); }    // ○
    static QColor later() { return QColor(0xf0, 0xb4, 0x29); }       // △
    static QColor wrongThrice() { return QColor(0xe0, 0x55, 0x4f); } // ×
    static QColor struggling() { return QColor(0xfd, 0xe4, 0xe1); }  // rows of pupils who struggle
    static QColor heading() { return QColor(0x2c, 0x4a, 0x6e); }
    static QColor rule() { return QColor(0xc8, 0xd0, 0xda); }
    static QColor stripe() { return QColor(0xf3, 0xf6, 0xf9); }
};

} // namespace mirutana::summary
