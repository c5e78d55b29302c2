#pragma once

#include <functional>

class QWidget;

namespace mirutana::program {

// The drill program: the application, the platform objects, the drill and
// its main window, bound together and run until the window ends.
class DrillProgram {
public:
    // beforeShow sees the loaded main window just before it is shown (the
    // start-up benchmark hangs its first-frame report there).
    static int run(int &argc, char *argv[], const std::function<void(QWidget &)> &beforeShow = {});
};

} // namespace mirutana::program
