#pragma once

#include "drill/Clock.h"
#include "drill/NextSecondWait.h"

namespace mirutana::web {

// A band's timer: the page's setTimeout wakes it (through wake()).
class WebSecondTimer final : public drill::NextSecondWait {
public:
    WebSecondTimer(int id, const drill::Clock &clock) : drill::NextSecondWait(clock), id_(id) {}

private:
    void wakeIn(int milliseconds) override;

    int id_;
};

} // namespace mirutana::web
