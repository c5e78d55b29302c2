// Writes the look table (src/look) as the page receives it: "json" for the
// layout data, "types" for its TypeScript types.
#include "look/LookTable.h"

#include <cstdio>
#include <string_view>

int main(int argc, char **argv) {
    const std::string_view what = argc == 2 ? argv[1] : "";
    if (what != "json" && what != "types") {
        std::fputs("usage: look_table json|types\n", stderr);
        return 2;
    }
    const std::string text =
        what == "json" ? mirutana::look::LookTable::json() + "\n" : mirutana::look::LookTable::typescript();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
