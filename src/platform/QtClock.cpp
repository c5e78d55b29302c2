/*
 * Reads the local date and time once and splits it into the drill's fields, milliseconds included.
 */
#include "platform/QtClock.h"

#include <QDateTime>

namespace mirutana::platform {

drill::ClockReading QtClock::now() const {
    // One reading, so that date and time cannot straddle midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return drill::ClockReading{date.year(),   date.month(),  date.day(), time.hour(),
                               time.minute(), time.second(), time.msec()};
}

} // namespace mirutana::platform
