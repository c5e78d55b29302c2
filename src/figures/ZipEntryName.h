#pragma once

#include <string>
#include <string_view>

namespace mirutana::figures {

// A zip entry's name as the summary shows it. Zips made on a Japanese
// Windows name their entries in Windows-31J without saying so; a zip made
// elsewhere and added to there may mix a UTF-8 folder with a Windows-31J
// file name. So each part between '/' is read on its own: as UTF-8 where
// the zip says so (its UTF-8 mark, general purpose bit 11) or where its
// bytes are valid UTF-8, else as Windows-31J. Empty parts and "." are
// dropped, so "./a//b" is "a/b"; a name ending in '/' is a folder.
class ZipEntryName {
public:
    static std::string decode(std::string_view raw, bool markedUtf8);
    static bool isFolder(std::string_view raw) { return !raw.empty() && raw.back() == '/'; }
};

} // namespace mirutana::figures
