#pragma once

#include <cstdlib>
#include <string>

namespace mirutana::web {

// A text the page handed over in malloc'd memory, taken into a string.
class PageText {
public:
    static std::string take(char *text) {
        if (text == nullptr) return {};
        std::string s(text);
        std::free(text);
        return s;
    }
};

} // namespace mirutana::web
