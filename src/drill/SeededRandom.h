#pragma once

#include "drill/RandomSource.h"

#include <random>

namespace mirutana::drill {

// The program's random source: a 64-bit Mersenne Twister whose top 53 bits
// become the value, so it can never reach 1.0 (unlike generate_canonical,
// which may round up to it).
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t value = 0) { seed(value); }
    void seed(std::uint32_t value) override { engine_.seed(value); }
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

} // namespace mirutana::drill
