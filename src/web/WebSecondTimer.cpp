#include "web/WebSecondTimer.h"

#include "web/PageCalls.h"

#include <utility>

namespace mirutana {

void WebSecondTimer::callAtNextSecond(std::function<void()> due) {
    due_ = std::move(due);
    before_ = clock_.now().timeOfDay();
    arm();
}

// One millisecond past the next whole second by the clock's reading.
void WebSecondTimer::arm() { page_startTimer(id_, 1001 - clock_.now().millisecond); }

void WebSecondTimer::wake() {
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
