/*
 * Sets the timer up so that each wakeIn arms one precise timeout, which calls the base class's
 * wake().
 */
#include "platform/QtSecondTimer.h"

namespace mirutana::platform {

QtSecondTimer::QtSecondTimer(const drill::Clock &clock) : drill::NextSecondWait(clock) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
}

} // namespace mirutana::platform
