#pragma once

#include "sound/BeepPlayer.h"

#include <QObject>

class QSoundEffect;

namespace mirutana::sound {

// The beep's player, built as a module of its own and loaded as a Qt plugin
// by BeepSound at the first beep: Qt Multimedia and the sound system's
// libraries it brings (some twenty of them, a few megabytes) then cost a
// start-up nothing.
class SoundEffectBeep final : public QObject, public BeepPlayer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MIRUTANA_BEEP_PLAYER_IID)
    Q_INTERFACES(mirutana::sound::BeepPlayer)

public:
    bool play() override;

private:
    // On the default sound output, made at the first beep; nullptr when
    // there is no sound device.
    QSoundEffect *effect_ = nullptr;
    bool prepared_ = false;
};

} // namespace mirutana::sound
