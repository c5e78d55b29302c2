#pragma once

#include <string>

namespace mirutana::figures {

// A file or folder that could not be read (no rights, removed during the
// reading, a medium that fails), so the figures lack what it holds.
struct UnreadFile {
    std::string path; // relative to the folder
    std::string reason;
};

} // namespace mirutana::figures
