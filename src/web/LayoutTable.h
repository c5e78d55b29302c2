#pragma once

#include <string>

namespace mirutana::web {

// The main window's places, sizes, colours, captions and lettering from the
// look's one table (src/look), as JSON for the page, so that the page and
// the window are laid out from the same numbers.
class LayoutTable {
public:
    static std::string json();
};

} // namespace mirutana::web
