#pragma once

namespace mirutana::drill {
class Drill;
} // namespace mirutana::drill

namespace mirutana::ui {

class MainWindow;

// Hands every press in the main window to the drill's action for its band,
// and every key typed into a band's answer box to the drill, which says
// whether the box types it now (the drill holds keys typed while the band's
// mark shows, and refuses them when no problem is shown).
class DrillBinding {
public:
    static void bind(MainWindow &window, drill::Drill &drill);
};

} // namespace mirutana::ui
