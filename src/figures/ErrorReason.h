#pragma once

#include <string>

namespace mirutana::figures {

// Why a file or folder could not be read or written, in the teacher's
// words, from the system's error number (the system's own texts are
// English).
class ErrorReason {
public:
    static std::string of(int errorNumber);
};

} // namespace mirutana::figures
