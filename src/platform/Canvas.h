#pragma once

#include "platform/Rgb.h"

#include <string>

namespace mirutana {

// The drawing surface of the main window. What is drawn stays until drawn
// over. Coordinates are canvas pixels, origin at the top-left corner.
class Canvas {
public:
    enum class FillStyle { Solid, Transparent };

    virtual ~Canvas() = default;
    virtual void setPenColor(Rgb color) = 0;
    virtual void setFillColor(Rgb color) = 0;
    virtual void setFillStyle(FillStyle style) = 0;
    virtual void setTextPosition(int x, int y) = 0;
    // Glyphs only, in the canvas font and pen colour, top-left corner at the
    // text position.
    virtual void drawText(const std::string &utf8) = 0;
    virtual int textWidth(const std::string &utf8) const = 0;
    // The rectangle with corners (x1, y1) and (x2, y2), edges included,
    // filled and outlined in one colour.
    virtual void fillRect(int x1, int y1, int x2, int y2, Rgb color) = 0;
    // Outline in the pen colour, filled with the fill colour when the fill
    // style is solid; right and bottom are exclusive as with the system call.
    virtual void roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) = 0;
    // Makes what was drawn visible now.
    virtual void refresh() = 0;
};

} // namespace mirutana
