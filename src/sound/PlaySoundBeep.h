#pragma once

#include "sound/BeepPlayer.h"

#include <QByteArray>
#include <QObject>

namespace mirutana::sound {

// The beep's player on Windows: the same WAV, played from memory by
// Windows' own sound call, so the Windows build needs no Qt Multimedia.
// Loaded as a plugin by BeepSound at the first beep, as on other systems.
class PlaySoundBeep final : public QObject, public BeepPlayer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MIRUTANA_BEEP_PLAYER_IID)
    Q_INTERFACES(mirutana::sound::BeepPlayer)

public:
    bool play() override;

private:
    // The WAV's bytes, read at the first beep; the call plays them while
    // the program goes on, so they must outlive it.
    QByteArray wave_;
};

} // namespace mirutana::sound
