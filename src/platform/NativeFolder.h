#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace mirutana::platform {

// A folder read by its names' own bytes. Qt's listing passes over names
// that are no UTF-8 on a system whose names are bytes (a zip made on
// Windows unpacks names in Windows-31J); the summary finds those here. On
// Windows names are Unicode, Qt lists them all, and this finds nothing.
class NativeFolder {
public:
    struct Entry {
        enum class Kind { File, Folder, LinkToFolder, BrokenLink, Other };
        QByteArray name;
        Kind kind = Kind::Other;
        qint64 size = 0;
        qint64 modifiedSecsSinceEpoch = 0;
    };

    // The entries of a folder, "." and ".." left out; nothing when it
    // cannot be read.
    static std::optional<std::vector<Entry>> list(const QByteArray &folder);
    // The error number (errno) that keeps a folder's contents from being
    // listed; 0 when they can be.
    static int listingError(const QByteArray &folder);
    // The error number of looking a path up; 0 when it is there.
    static int lookUpError(const QByteArray &path);
    // A read-only handle (close it, or give it to a QFile that does); -1
    // with errno set when the file cannot be opened.
    static int openForReading(const QByteArray &path);
};

} // namespace mirutana::platform
