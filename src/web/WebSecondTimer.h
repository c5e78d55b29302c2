#pragma once

#include "drill/Clock.h"
#include "drill/NextSecondWait.h"

namespace mirutana {

// A band's timer: the page's setTimeout wakes it (through wake()).
class WebSecondTimer final : public NextSecondWait {
public:
    WebSecondTimer(int id, const Clock &clock) : NextSecondWait(clock), id_(id) {}

private:
    void wakeIn(int milliseconds) override;

    int id_;
};

} // namespace mirutana
