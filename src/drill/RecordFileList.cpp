/*
 * Keeps the names that end in ".rec" in any mix of capitals and small letters, and sorts them
 * without regard to case. isRecordFileName() does the test, and from() erases every other name and
 * then sorts what is left.
 */
#include "drill/RecordFileList.h"

#include <algorithm>

namespace mirutana::drill {

namespace {

// Only the ASCII capitals A to Z are folded; every other byte, including the bytes of a multibyte
// character, stays as it is.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool lessIgnoringCase(const std::string &a, const std::string &b) {
    const auto folded = [](const std::string &s) {
        std::string out(s);
        std::transform(out.begin(), out.end(), out.begin(), lower);
        return out;
    };
    const auto fa = folded(a), fb = folded(b);
    // Names that fold to the same text fall back to a plain byte compare, so "A.rec" sorts before
    // "a.rec" and the order stays strict.
    return fa != fb ? fa < fb : a < b;
}

} // namespace

bool RecordFileList::isRecordFileName(std::string_view name) {
    constexpr std::string_view kExtension = ".rec";
    if (name.size() < kExtension.size()) return false;
    const auto tail = name.substr(name.size() - kExtension.size());
    // Only the name's tail is folded. The extension is already in small letters, so ".REC" and
    // ".Rec" both match.
    return std::equal(tail.begin(), tail.end(), kExtension.begin(), [](char a, char b) { return lower(a) == b; });
}

std::vector<std::string> RecordFileList::from(std::vector<std::string> names) {
    std::erase_if(names, [](const std::string &name) { return !isRecordFileName(name); });
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

} // namespace mirutana::drill
