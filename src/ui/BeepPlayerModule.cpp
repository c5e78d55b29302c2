// The beep's player, built as a module of its own and loaded by BeepSound at
// the first beep: Qt Multimedia and the sound system's libraries it brings
// (some twenty of them, a few megabytes) then cost a start-up nothing.
// Plain C functions, so that the loader needs no C++ names.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>

extern "C" {

// A player of the beep on the default sound output; nullptr when there is
// no sound device.
Q_DECL_EXPORT void *mirutana_beep_open() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return nullptr;
    auto *effect = new QSoundEffect(device);
    effect->setSource(QUrl(QStringLiteral("qrc:/sound/beep.wav")));
    effect->setVolume(0.7f);
    return effect;
}

// Plays the beep; false when the player cannot (the system bell is then due).
Q_DECL_EXPORT bool mirutana_beep_play(void *player) {
    auto *effect = static_cast<QSoundEffect *>(player);
    if (effect == nullptr || effect->status() == QSoundEffect::Error) return false;
    effect->play();
    return true;
}

Q_DECL_EXPORT void mirutana_beep_close(void *player) { delete static_cast<QSoundEffect *>(player); }

} // extern "C"
