/*
 * Plays a beep through a plugin player loaded from beside the program on first use. The result of
 * that first lookup is kept even when it fails, and the system bell covers every failure.
 */
#include "ui/BeepSound.h"

#include "sound/BeepPlayer.h"

#include <QApplication>
#include <QPluginLoader>

namespace mirutana::ui {

sound::BeepPlayer *BeepSound::player() {
    if (looked_) return player_;
    looked_ = true;
    QPluginLoader loader(QCoreApplication::applicationDirPath() + QStringLiteral("/mirutana_sound"));
    player_ = qobject_cast<sound::BeepPlayer *>(loader.instance());
    return player_;
}

void BeepSound::play() {
    sound::BeepPlayer *beep = player();
    if (beep != nullptr && beep->play()) return;
    QApplication::beep();
}

} // namespace mirutana::ui
