#pragma once

#include <cstdint>

namespace mirutana::drill {

// A seedable source of uniform values r with 0 <= r < 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint32_t value) = 0;
    virtual double next() = 0;
};

} // namespace mirutana::drill
