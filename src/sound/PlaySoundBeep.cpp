#include "sound/PlaySoundBeep.h"

#include <QFile>

// The only source outside src/platform that includes Windows' headers: the
// sound call has no counterpart in Qt Gui.
#include <windows.h>

#include <mmsystem.h>

namespace mirutana::sound {

bool PlaySoundBeep::play() {
    if (wave_.isEmpty()) {
        QFile file(QStringLiteral(":/sound/beep.wav"));
        if (!file.open(QIODevice::ReadOnly)) return false;
        wave_ = file.readAll();
    }
    // Asynchronous: the check's mark shows while the tone plays. False
    // when there is no sound device; the system bell is then due.
    return PlaySoundW(reinterpret_cast<LPCWSTR>(wave_.constData()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT) !=
           FALSE;
}

} // namespace mirutana::sound
