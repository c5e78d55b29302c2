/*
 * Lists and reads a zip's files through libarchive in streaming mode, from front to back, while a
 * second handle on the same file reads each entry's local header by hand for its raw name, UTF-8
 * flag and data end. `list` and `read` walk the headers in the same order and both skip folders,
 * so an index in `read` matches a place in `list`'s entries up to any cut. A zip is taken as cut
 * when libarchive fails after at least one entry or when a header's data would end past the file's
 * size.
 */
#include "summary/ZipArchiveReader.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <array>
#include <memory>

namespace mirutana::summary {
namespace {

using Archive = std::unique_ptr<archive, decltype(&archive_read_free)>;

// Gives an empty pointer when the file cannot be opened, and callers test for it before use.
Archive open(const QString &zip) {
    Archive a(archive_read_new(), &archive_read_free);
    // Read from the start, header by header, not from the central
    // directory at the end, which a zip cut short has lost.
    archive_read_support_format_zip_streamable(a.get());
    if (archive_read_open_filename(a.get(), QFile::encodeName(zip).constData(), 1 << 16) != ARCHIVE_OK) a.reset();
    return a;
}

// The local header's own name bytes and UTF-8 mark: libarchive converts
// names to the system's character set, which loses Windows-31J ones.
struct RawHeader {
    std::string name;
    bool markedUtf8 = false;
    long long end = -1; // where the entry's data ends, −1 when the header does not tell
};

// Reads the 30-byte fixed part of the zip local file header at `at`, little-endian: flags at
// offset 6, packed size at 18, and name and extra-field lengths at 26 and 28, with the name right
// after. A failed seek or a short read gives an empty name, no UTF-8 mark and an end of −1.
RawHeader rawHeader(QFile &file, long long at) {
    RawHeader header;
    if (!file.seek(at)) return header;
    const QByteArray fixed = file.read(30);
    if (fixed.size() < 30) return header;
    const auto u16 = [&](int i) {
        return static_cast<unsigned>(static_cast<unsigned char>(fixed[i])) |
               static_cast<unsigned>(static_cast<unsigned char>(fixed[i + 1])) << 8;
    };
    const auto u32 = [&](int i) {
        return static_cast<unsigned long>(u16(i)) | static_cast<unsigned long>(u16(i + 2)) << 16;
    };
    const unsigned flags = u16(6);
    header.markedUtf8 = (flags & 0x800) != 0;
    const unsigned nameLength = u16(26), extraLength = u16(28);
    header.name = file.read(nameLength).toStdString();
    const unsigned long packed = u32(18);
    // Bit 0x8 puts the sizes in a data descriptor after the data, and 0xFFFFFFFF sends them to a
    // Zip64 extra field, so in neither case does this header give an end.
    if ((flags & 0x8) == 0 && packed != 0xFFFFFFFFUL)
        header.end = at + 30 + nameLength + extraLength + static_cast<long long>(packed);
    return header;
}

bool isFolder(archive_entry *entry, const std::string &name) {
    return archive_entry_filetype(entry) == AE_IFDIR || (!name.empty() && name.back() == '/');
}

class EntrySource final : public rules::ByteSource {
public:
    EntrySource(archive *a, long long limit) : a_(a), limit_(limit) {}
    // Adds up every byte handed out, and once the total passes `limit` or libarchive reports an
    // error, this call and every later one return −1.
    std::ptrdiff_t read(char *buffer, std::size_t size) override {
        if (failed_) return -1;
        const la_ssize_t n = archive_read_data(a_, buffer, size);
        if (n < 0 || (read_ += n) > limit_) {
            failed_ = true;
            return -1;
        }
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    archive *a_;
    long long limit_;
    long long read_ = 0;
    bool failed_ = false;
};

} // namespace

ZipArchiveReader::Listing ZipArchiveReader::list(const QString &zip, long long countUpTo) {
    Listing listing;
    Archive a = open(zip);
    QFile file(zip);
    if (!a || !file.open(QIODevice::ReadOnly)) return listing;
    listing.opened = true;
    const long long fileSize = file.size();
    archive_entry *entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(a.get(), &entry);
        if (status == ARCHIVE_EOF) break;
        if (status < ARCHIVE_WARN) {
            // Nothing whole at all: no zip to speak of.
            if (listing.entries.empty())
                listing.opened = false;
            else
                listing.cut = true;
            break;
        }
        const RawHeader raw = rawHeader(file, archive_read_header_position(a.get()));
        // Folders are skipped before the end check, so they never mark the zip as cut.
        if (isFolder(entry, raw.name)) continue;
        if (raw.end > fileSize) {
            listing.cut = true;
            break;
        }
        Entry found{raw.name, raw.markedUtf8, -1,
                    QDateTime::fromSecsSinceEpoch(static_cast<qint64>(archive_entry_mtime(entry)))};
        if (archive_entry_size_is_set(entry)) {
            found.size = archive_entry_size(entry);
        } else {
            // Counted: a zip written as a stream tells sizes only after the data.
            std::array<char, 1 << 16> buffer{};
            // The count can pass `countUpTo` by up to one buffer: with a countUpTo of 100000 it
            // stops after 131072 bytes and records that as the size. The unread rest is left for
            // libarchive to skip at the next header.
            long long size = 0;
            la_ssize_t n = 0;
            while (size <= countUpTo && (n = archive_read_data(a.get(), buffer.data(), buffer.size())) > 0) size += n;
            if (n < 0) {
                listing.cut = true;
                break;
            }
            found.size = size;
        }
        listing.entries.push_back(std::move(found));
    }
    return listing;
}

bool ZipArchiveReader::read(const QString &zip, long long limit, const std::function<bool(std::size_t)> &wanted,
                            const std::function<void(std::size_t, rules::ByteSource &)> &read) {
    Archive a = open(zip);
    QFile file(zip);
    if (!a || !file.open(QIODevice::ReadOnly)) return false;
    archive_entry *entry = nullptr;
    std::size_t index = 0;
    for (;;) {
        const int status = archive_read_next_header(a.get(), &entry);
        if (status == ARCHIVE_EOF) return true;
        if (status < ARCHIVE_WARN) return false;
        const RawHeader raw = rawHeader(file, archive_read_header_position(a.get()));
        if (isFolder(entry, raw.name)) continue;
        if (wanted(index)) {
            EntrySource source(a.get(), limit);
            read(index, source);
        }
        ++index;
    }
}

} // namespace mirutana::summary
