#pragma once

namespace mirutana::sound {
class BeepPlayer;
} // namespace mirutana::sound

namespace mirutana::ui {

// The beep of a judged answer. The desktop's own bell is often switched off
// (and a Wayland session has none for X programs), so the drill plays its
// own short tone; without a sound device it falls back to the system bell.
class BeepSound {
public:
    void play();

private:
    // Loaded at the first beep, so that a program that never beeps never
    // loads the sound system: the player is a plugin beside the program
    // (mirutana_sound), which stays loaded for the rest of the run.
    sound::BeepPlayer *player();

    sound::BeepPlayer *player_ = nullptr;
    bool looked_ = false;
};

} // namespace mirutana::ui
