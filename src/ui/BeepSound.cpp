#include "ui/BeepSound.h"

#include <QApplication>
#include <QLibrary>

namespace mirutana {

BeepSound::BeepSound() = default;

BeepSound::~BeepSound() {
    if (player_ != nullptr) close_(player_);
}

bool BeepSound::prepare() {
    if (prepared_) return player_ != nullptr;
    prepared_ = true;
    // Off screen (tests, exports) there is nobody to hear it.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
    // Stays loaded for the rest of the run.
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/mirutana_sound"));
    if (!module.load()) return false;
    const auto open = reinterpret_cast<void *(*)()>(module.resolve("mirutana_beep_open"));
    play_ = reinterpret_cast<bool (*)(void *)>(module.resolve("mirutana_beep_play"));
    close_ = reinterpret_cast<void (*)(void *)>(module.resolve("mirutana_beep_close"));
    if (open == nullptr || play_ == nullptr || close_ == nullptr) return false;
    player_ = open();
    return player_ != nullptr;
}

void BeepSound::play() {
    if (prepare() && play_(player_)) return;
    QApplication::beep();
}

} // namespace mirutana
