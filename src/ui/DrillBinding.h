#pragma once

namespace mirutana {

class Drill;
class Form1;

// Hands every click of the main window to the drill's handler with its
// member index, and the drill's start-up to the window's load.
class DrillBinding {
public:
    static void bind(Form1 &form, Drill &drill);
};

} // namespace mirutana
