/*
 * Hands a timer's wait to the page, tagged with its number.
 */
#include "web/WebSecondTimer.h"

#include "web/PageCalls.h"

namespace mirutana::web {

void WebSecondTimer::wakeIn(int milliseconds) { page_startTimer(id_, milliseconds); }

} // namespace mirutana::web
