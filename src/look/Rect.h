#pragma once

namespace mirutana::look {

// A rectangle in pixels: its left and top, its width and height.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Rect &, const Rect &) = default;
};

} // namespace mirutana::look
