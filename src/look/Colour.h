#pragma once

namespace mirutana::look {

// A colour by its red, green and blue, each 0 to 255.
struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(const Colour &, const Colour &) = default;
};

} // namespace mirutana::look
