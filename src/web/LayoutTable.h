#pragma once

#include <string>

namespace mirutana {

// The main window's places, sizes, colours and captions from the desktop's
// layout table (ui/DrillLayout.h), as JSON for the page, so that the page
// and the window are laid out from the same numbers.
class LayoutTable {
public:
    static std::string json();
};

} // namespace mirutana
