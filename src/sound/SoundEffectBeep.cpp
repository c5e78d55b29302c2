/*
 * Plays the beep through one QSoundEffect, made on the first call for the default output and
 * reused by every later call.
 */
#include "sound/SoundEffectBeep.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace mirutana::sound {

bool SoundEffectBeep::play() {
    if (!prepared_) {
        // Set before the device check, so a missing device is looked up only once and each later
        // call returns false.
        prepared_ = true;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!device.isNull()) {
            effect_ = new QSoundEffect(device, this);
            effect_->setSource(QUrl(QStringLiteral("qrc:/sound/beep.wav")));
            effect_->setVolume(0.7f);
        }
    }
    if (effect_ == nullptr || effect_->status() == QSoundEffect::Error) return false;
    effect_->play();
    return true;
}

} // namespace mirutana::sound
