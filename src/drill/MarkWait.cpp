/*
 * Runs the callback after two next-second waits chained on the band's own timer.
 */
#include "drill/MarkWait.h"

#include <utility>

namespace mirutana::drill {

void MarkWait::start(std::function<void()> over) {
    timer_.callAtNextSecond([this, over = std::move(over)]() mutable { timer_.callAtNextSecond(std::move(over)); });
}

} // namespace mirutana::drill
