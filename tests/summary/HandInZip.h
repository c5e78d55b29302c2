/*
 * Builds zip archives byte by byte for the tests and writes them to disk. storedEntry and
 * zerosBomb each give a ZipEntryBytes with the entry's name, its bytes as they sit in the archive,
 * its unpacked size and its CRC. zipBytes lays a list of entries out as local headers with their
 * data, then a central directory and an end record, all stamped with one modification time, and
 * writeBytes puts the result in a file.
 */
#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

#include <zlib.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace mirutana::summary::fixture {

// Zips written byte by byte for the tests: stored or deflated entries,
// names as raw bytes with or without the UTF-8 mark.
struct ZipEntryBytes {
    std::string name; // the name's own bytes
    std::string data; // as stored in the zip (packed, when deflated)
    long long size;   // unpacked
    bool deflated = false;
    bool markedUtf8 = true;
    unsigned long crc = 0;
};

// The CRC-32 is taken over the bytes as given, which for a stored entry are also the unpacked
// bytes, so both sizes are the string's length.
inline ZipEntryBytes storedEntry(const std::string &name, const std::string &bytes, bool markedUtf8 = true) {
    return {
        name,  bytes,      static_cast<long long>(bytes.size()),
        false, markedUtf8, crc32(0, reinterpret_cast<const Bytef *>(bytes.data()), static_cast<uInt>(bytes.size()))};
}

// About 1 MB of deflate holding 1,000 MiB of zeros: a MiB of zeros packed
// and flushed to a byte's edge, repeated, then an empty last block.
inline ZipEntryBytes zerosBomb(const std::string &name, int mebibytes = 1000) {
    const std::string zeros(1 << 20, '\0');
    std::string block(compressBound(zeros.size()), '\0');
    z_stream z{};
    // Negative window bits give raw deflate with no zlib header or trailer, the form a zip entry
    // holds.
    deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.data()));
    z.avail_in = static_cast<uInt>(zeros.size());
    z.next_out = reinterpret_cast<Bytef *>(block.data());
    z.avail_out = static_cast<uInt>(block.size());
    // A full flush ends the output on a byte boundary and resets the history, so copies of this
    // block can follow one another and still decode. compressBound made the buffer big enough for
    // a single call.
    deflate(&z, Z_FULL_FLUSH);
    block.resize(block.size() - z.avail_out);
    deflateEnd(&z);
    std::string data;
    for (int i = 0; i < mebibytes; ++i) data += block;
    data += std::string("\x03\x00", 2);
    // The shift is done in long long so that large counts do not overflow int. The CRC stays zero.
    return {name, data, static_cast<long long>(mebibytes) << 20, true, true, 0};
}

inline std::string zipBytes(const std::vector<ZipEntryBytes> &entries, const QDateTime &modified) {
    const auto u16 = [](std::string &out, unsigned v) {
        out += static_cast<char>(v & 0xFF), out += static_cast<char>(v >> 8 & 0xFF);
    };
    const auto u32 = [&](std::string &out, unsigned long v) { u16(out, v & 0xFFFF), u16(out, v >> 16 & 0xFFFF); };
    // DOS time keeps seconds in two-second steps: 19:30:45 packs as 19<<11 | 30<<5 | 22.
    const unsigned time = modified.time().hour() << 11 | modified.time().minute() << 5 | modified.time().second() / 2;
    // DOS date counts years from 1980: 15 June 2026 packs as 46<<9 | 6<<5 | 15.
    const unsigned date = (modified.date().year() - 1980) << 9 | modified.date().month() << 5 | modified.date().day();
    std::string zip, central;
    for (const auto &e : entries) {
        std::string common;
        u16(common, 20);
        // Bit 11 of the general-purpose flags marks the name as UTF-8. Without it, the name's
        // bytes carry no stated encoding.
        u16(common, e.markedUtf8 ? 0x800 : 0);
        u16(common, e.deflated ? 8 : 0);
        u16(common, time), u16(common, date);
        // The packed size is the stored data's length and the unpacked size is the entry's size
        // field. Both are cut to 32 bits.
        u32(common, e.crc), u32(common, e.data.size()), u32(common, static_cast<unsigned long>(e.size));
        u16(common, e.name.size()), u16(common, 0);
        std::string cd;
        u32(cd, 0x02014b50), u16(cd, 20);
        cd += common;
        // The comment length, disk number and both attribute fields stay zero. The last field is
        // this entry's local header offset, taken before the entry is appended to zip.
        u16(cd, 0), u16(cd, 0), u16(cd, 0), u32(cd, 0), u32(cd, zip.size());
        central += cd + e.name;
        u32(zip, 0x04034b50);
        zip += common + e.name + e.data;
    }
    std::string end;
    // The end record gives one disk and the entry count twice. It is followed by the central
    // directory's size and offset, and that offset is where the local part ends.
    u32(end, 0x06054b50), u16(end, 0), u16(end, 0), u16(end, entries.size()), u16(end, entries.size());
    u32(end, central.size()), u32(end, zip.size()), u16(end, 0);
    return zip + central + end;
}

inline void writeBytes(const QString &path, const std::string &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace mirutana::summary::fixture
