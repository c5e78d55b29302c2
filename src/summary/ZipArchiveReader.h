#pragma once

#include "rules/ByteSource.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace mirutana::summary {

// A zip's files read through libarchive, one entry at a time and each a
// piece at a time, so that no entry is held whole: a zip bomb or a huge
// record file costs a buffer. The zip is read from its start, entry by
// entry, so that a zip cut short still gives every whole entry before the
// cut. Names are the zip's own bytes and its UTF-8 mark (ZipEntryName reads them).
class ZipArchiveReader {
public:
    struct Entry {
        std::string rawName;
        bool markedUtf8 = false;
        long long size = -1; // unpacked
        QDateTime modified;
    };
    struct Listing {
        bool opened = false;
        std::vector<Entry> entries; // files only, in the zip's order
        bool cut = false;           // the zip ends before its end
    };
    // Every file of the zip; sizes that its headers leave out are counted
    // (up to `countUpTo` bytes, past which an entry is too large anyway).
    static Listing list(const QString &zip, long long countUpTo);

    // Reads the entries `wanted` says yes to, in order, each through `read`
    // (a ByteSource that fails past `limit` bytes or where the zip is
    // damaged). False when the zip ended early.
    static bool read(const QString &zip, long long limit, const std::function<bool(std::size_t)> &wanted,
                     const std::function<void(std::size_t, rules::ByteSource &)> &read);
};

} // namespace mirutana::summary
