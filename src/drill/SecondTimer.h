#pragma once

#include <functional>
#include <memory>

namespace mirutana::drill {

// A band's own timer for the wait of its mark. It calls back once, soon
// after the wall clock's time of day (hh:mm:ss) reads differently from when
// it was started, from the event loop: the program goes on meanwhile.
class SecondTimer {
public:
    virtual ~SecondTimer() = default;
    // Starts the wait; one already running is dropped.
    virtual void callAtNextSecond(std::function<void()> due) = 0;
};

// Makes the timers, one for each band.
class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<SecondTimer> makeTimer() = 0;
};

} // namespace mirutana::drill
