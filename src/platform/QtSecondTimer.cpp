#include "platform/QtSecondTimer.h"

#include <utility>

namespace mirutana {

QtSecondTimer::QtSecondTimer(const Clock &clock) : clock_(clock) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
}

void QtSecondTimer::callAtNextSecond(std::function<void()> due) {
    due_ = std::move(due);
    before_ = clock_.now().timeOfDay();
    arm();
}

void QtSecondTimer::arm() {
    // One millisecond past the next whole second by the clock's reading.
    timer_.start(1001 - clock_.now().millisecond);
}

void QtSecondTimer::wake() {
    if (!due_) return;
    if (clock_.now().timeOfDay() == before_) {
        arm();
        return;
    }
    // The callback may start the next wait on this timer.
    const std::function<void()> due = std::move(due_);
    due_ = nullptr;
    due();
}

} // namespace mirutana
