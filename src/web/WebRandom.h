#pragma once

#include "drill/RandomSource.h"
#include "web/PageCalls.h"

namespace mirutana::web {

// The browser's random numbers (Math.random), which need no seed: every
// page starts its own sequence.
class WebRandom final : public drill::RandomSource {
public:
    void seed(std::uint32_t) override {}
    double next() override {
        const double r = page_random();
        // Guards the generator's promise of [0, 1) against a page's bad value.
        return r >= 0.0 && r < 1.0 ? r : 0.0;
    }
};

} // namespace mirutana::web
