#pragma once

#include <QSize>

class QWidget;

namespace mirutana::summary {

// Where the window opens: where the teacher left it last time, or else at
// its preferred size; either way within the screen's available area, so
// that its status line is never below the screen's edge.
class WindowPlacement {
public:
    static void restore(QWidget &window, QSize preferred);
    static void save(const QWidget &window);
};

} // namespace mirutana::summary
