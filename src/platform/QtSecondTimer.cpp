#include "platform/QtSecondTimer.h"

namespace mirutana {

QtSecondTimer::QtSecondTimer(const Clock &clock) : NextSecondWait(clock) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
}

} // namespace mirutana
