#pragma once

namespace mirutana::look {

// A width and a height in pixels.
struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Size &, const Size &) = default;
};

} // namespace mirutana::look
