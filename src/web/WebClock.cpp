/*
 * Fills seven ints from the page's clock and copies them, in order, into a ClockReading.
 */
#include "web/WebClock.h"

#include "web/PageCalls.h"

namespace mirutana::web {

drill::ClockReading WebClock::now() const {
    int f[7] = {};
    page_now(f);
    return drill::ClockReading{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
}

} // namespace mirutana::web
