#pragma once

#include "drill/Clock.h"

namespace mirutana {

// The computer's local date and time.
class QtClock final : public Clock {
public:
    ClockReading now() const override;
};

} // namespace mirutana
