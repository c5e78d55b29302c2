#pragma once

#include <string>
#include <vector>

namespace mirutana::figures {

// What a batch of handed-in zips brought, for the status line.
struct HandIns {
    int zips = 0;    // zips opened (a zip cut short among them)
    int files = 0;   // record and copy files read from them, each once
    int refused = 0; // zips and entries not read (named in the unread files)
    // Files handed in more than once whose versions differ otherwise than
    // one beginning with another: every version was read.
    std::vector<std::string> differing;
    // Zips without a class folder, and the class they were given.
    int withoutClass = 0;
    std::string className;
};

} // namespace mirutana::figures
