#pragma once

#include "drill/SecondTimer.h"

#include <functional>

namespace mirutana::drill {

// How long a band's mark shows: until the clock's hh:mm:ss has changed
// twice, just over one second to two however fast the machine is. The wait
// runs on the band's own timer; the other bands go on meanwhile.
class MarkWait {
public:
    explicit MarkWait(SecondTimer &timer) : timer_(timer) {}

    void start(std::function<void()> over);

private:
    SecondTimer &timer_;
};

} // namespace mirutana::drill
