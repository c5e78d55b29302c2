/*
 * A colour as three channels from 0 to 255, with the fixed colours the drill draws in.
 */
#pragma once

#include <cstdint>

namespace mirutana {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

namespace colors {
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
// The answer box's background when a new problem is shown.
inline constexpr Rgb kAnswerPink{255, 200, 200};
} // namespace colors

} // namespace mirutana
