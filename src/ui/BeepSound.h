#pragma once

namespace mirutana {

// The beep of a judged answer. The desktop's own bell is often switched off
// (and a Wayland session has none for X programs), so the drill plays its
// own short tone; without a sound device it falls back to the system bell.
class BeepSound {
public:
    BeepSound();
    ~BeepSound();
    BeepSound(const BeepSound &) = delete;
    BeepSound &operator=(const BeepSound &) = delete;

    void play();

private:
    // Made at the first beep, so that a program that never beeps never loads
    // the sound system: the player is a module beside the program
    // (mirutana_sound), loaded only then.
    bool prepare();

    void *player_ = nullptr;
    bool (*play_)(void *) = nullptr;
    void (*close_)(void *) = nullptr;
    bool prepared_ = false;
};

} // namespace mirutana
