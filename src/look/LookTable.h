#pragma once

#include <string>

namespace mirutana::look {

// The look's tables (DrillLook.h, DrillLettering.h, OneBandLook.h) for the
// page: every entry as JSON, and the TypeScript types of that JSON, both
// made from the tables' own names, so that no key is written twice.
class LookTable {
public:
    static std::string json();
    static std::string typescript();
};

} // namespace mirutana::look
