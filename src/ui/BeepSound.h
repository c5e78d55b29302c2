#pragma once

#include <memory>

class QSoundEffect;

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
    // the sound system.
    bool prepare();

    std::unique_ptr<QSoundEffect> effect_;
    bool prepared_ = false;
};

} // namespace mirutana
