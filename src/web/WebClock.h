#pragma once

#include "drill/Clock.h"

namespace mirutana::web {

// The browser's local date and time.
class WebClock final : public drill::Clock {
public:
    drill::ClockReading now() const override;
};

} // namespace mirutana::web
