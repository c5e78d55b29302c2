/*
 * Makes a typed answer fit a Windows-31J record line. Text that encodes as a whole and holds no CR
 * or LF is returned unchanged. Otherwise it is rebuilt one UTF-8 character at a time, and each
 * character the code page lacks, each line break and each byte that is not UTF-8 becomes kStandIn,
 * so "1\n2" gives "1〓2".
 */
#include "rules/RecordableAnswer.h"

#include "rules/Utf8.h"
#include "rules/Windows31J.h"

namespace mirutana::rules {

std::string RecordableAnswer::of(std::string_view typed) {
    if (Windows31J::canEncode(typed) && typed.find_first_of("\r\n") == std::string_view::npos)
        return std::string(typed);
    std::string out;
    std::size_t i = 0;
    while (i < typed.size()) {
        const std::size_t start = i;
        const auto character = Utf8::next(typed, i);
        // Utf8::next does not move i when it fails, so the bad byte is stepped over here by
        // itself; without this the loop would never end, and decoding picks up again at the next
        // byte.
        if (!character) {
            out += kStandIn;
            ++i;
            continue;
        }
        // The bytes of this one character, checked on their own against the code page.
        const std::string_view one = typed.substr(start, i - start);
        // A line break would split the record line in two.
        const bool lineBreak = *character == U'\r' || *character == U'\n';
        out += !lineBreak && Windows31J::canEncode(one) ? std::string(one) : std::string(kStandIn);
    }
    return out;
}

} // namespace mirutana::rules
