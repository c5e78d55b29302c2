#pragma once

namespace mirutana::look {

// A place in pixels: to the right of and below whatever it is measured from.
struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const Point &, const Point &) = default;
};

} // namespace mirutana::look
