#pragma once

#include "drill/Clock.h"

namespace mirutana::platform {

// The computer's local date and time.
class QtClock final : public drill::Clock {
public:
    drill::ClockReading now() const override;
};

} // namespace mirutana::platform
