#pragma once

#include <string>

namespace mirutana {

// The main window's places, sizes, colours, captions and lettering from the
// desktop's tables (ui/DrillLayout.h, ui/DrillLettering.h), as JSON for the
// page, so that the page and the window are laid out from the same numbers.
class LayoutTable {
public:
    static std::string json();
};

} // namespace mirutana
