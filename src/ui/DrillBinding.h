#pragma once

namespace mirutana {

class Drill;
class MainWindow;

// Hands every press in the main window to the drill's action for its band.
// Keys typed into a band's answer box while its mark shows wait with the
// band's other presses and are taken after them in order.
class DrillBinding {
public:
    static void bind(MainWindow &window, Drill &drill);
};

} // namespace mirutana
