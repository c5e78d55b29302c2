/*
 * Maps a name to the form a Windows-31J header would hold it in, and picks the name a pupil's
 * files are counted under by comparing the header with that form of the file name.
 */
#include "figures/PupilName.h"

#include "rules/Utf8.h"
#include "rules/Windows31J.h"

namespace mirutana::figures {

std::string PupilName::asRecorded(std::string_view utf8) {
    constexpr std::string_view kStandIn = "〓";
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t begin = i;
        if (!rules::Utf8::next(utf8, i)) {
            out += kStandIn;
            ++i;
            continue;
        }
        const std::string_view one = utf8.substr(begin, i - begin);
        if (rules::Windows31J::canEncode(one))
            out += one;
        else
            out += kStandIn;
    }
    return out;
}

std::string PupilName::of(std::string_view header, std::string_view fromFileName) {
    if (header.empty()) return std::string(fromFileName);
    // A header with "〓" where the file name has a character Windows-31J lacks still matches, so
    // the fuller file name wins.
    if (!fromFileName.empty() && header == asRecorded(fromFileName)) return std::string(fromFileName);
    return std::string(header);
}

} // namespace mirutana::figures
