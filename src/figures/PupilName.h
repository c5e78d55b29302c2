#pragma once

#include <string>
#include <string_view>

namespace mirutana::figures {

// The name a pupil's files are counted under. The header line holds the
// name in Windows-31J, where a character that code page lacks is written as
// "〓", so two pupils whose names differ only in such characters share one
// header; their file names still tell them apart. The file name gives the
// name whenever the header is that name as a record line can hold it;
// otherwise (a renamed file, a name the file name cannot carry) the header
// does.
class PupilName {
public:
    static std::string of(std::string_view header, std::string_view fromFileName);
    // The text with each character Windows-31J lacks (and each byte that is
    // no UTF-8) as "〓".
    static std::string asRecorded(std::string_view utf8);
};

} // namespace mirutana::figures
