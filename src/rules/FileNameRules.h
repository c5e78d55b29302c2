#pragma once

#include <cstddef>
#include <string_view>

namespace mirutana::rules {

// Whether a pupil's name can become part of a file name on Windows and on
// Linux alike, and in the records' code page. A name that fails here must
// fail sign-in like a missing medium; it must never put a file outside the
// record folder or a "?" into the records.
class FileNameRules {
public:
    // The name as typed (UTF-8). Refused: the empty text; invalid UTF-8;
    // a slash, a backslash or any of : * ? " < > |; control characters;
    // "." and ".."; names that Windows takes for a device (CON, PRN, AUX,
    // NUL, COM1-9, LPT1-9, in any case, also before a dot or trailing
    // blanks: the copy file would be CON.dat); characters that Windows-31J
    // cannot hold. Blanks are fine, even a name of blanks only.
    static bool acceptsName(std::string_view name);
    // Whether the character may stand in a name: no control character, no
    // character of a path (/ \ : * ? " < > |), one Windows-31J holds.
    static bool acceptsCharacter(char32_t c);

    // A whole file name without its folder (UTF-8): at most 255 bytes (the
    // limit of Linux file systems) and at most 255 UTF-16 units (Windows).
    static bool fitsLength(std::string_view fileName);

    static constexpr std::size_t kMaxFileNameBytes = 255;
};

} // namespace mirutana::rules
