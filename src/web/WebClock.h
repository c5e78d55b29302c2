#pragma once

#include "drill/Clock.h"

namespace mirutana {

// The browser's local date and time.
class WebClock final : public Clock {
public:
    ClockReading now() const override;
};

} // namespace mirutana
