#include "drill/NextSecondWait.h"

#include <utility>

namespace mirutana::drill {

void NextSecondWait::callAtNextSecond(std::function<void()> due) {
    due_ = std::move(due);
    before_ = clock_.now().timeOfDay();
    arm();
}

void NextSecondWait::arm() { wakeIn(1001 - clock_.now().millisecond); }

void NextSecondWait::wake() {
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

} // namespace mirutana::drill
