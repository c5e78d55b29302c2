#pragma once

#include <QtPlugin>

namespace mirutana::sound {

// What the beep's player module gives the program: the beep's short tone.
class BeepPlayer {
public:
    virtual ~BeepPlayer() = default;
    // Plays the beep; false when it cannot (no sound device): the system
    // bell is then due.
    virtual bool play() = 0;
};

} // namespace mirutana::sound

#define MIRUTANA_BEEP_PLAYER_IID "org.mirutana.BeepPlayer/1"
Q_DECLARE_INTERFACE(mirutana::sound::BeepPlayer, MIRUTANA_BEEP_PLAYER_IID)
