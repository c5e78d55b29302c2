#include "ui/BeepSound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace mirutana {

BeepSound::BeepSound() = default;
BeepSound::~BeepSound() = default;

bool BeepSound::prepare() {
    if (prepared_) return effect_ != nullptr;
    prepared_ = true;
    // Off screen (tests, exports) there is nobody to hear it.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    effect_ = std::make_unique<QSoundEffect>(device);
    effect_->setSource(QUrl(QStringLiteral("qrc:/sound/beep.wav")));
    effect_->setVolume(0.7f);
    return true;
}

void BeepSound::play() {
    if (prepare() && effect_->status() != QSoundEffect::Error) {
        effect_->play();
        return;
    }
    QApplication::beep();
}

} // namespace mirutana
