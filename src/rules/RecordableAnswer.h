#pragma once

#include <string>
#include <string_view>

namespace mirutana::rules {

// An answer as a record line can hold it. The answer box takes whatever is
// pasted into it, and a record file is Windows-31J: each character that
// code page lacks, and each byte that is no UTF-8, is written as the geta
// mark "〓", the printers' sign for a character that cannot be set. Every
// other character stays as typed.
class RecordableAnswer {
public:
    static constexpr std::string_view kStandIn = "〓";

    static std::string of(std::string_view typed);
};

} // namespace mirutana::rules
